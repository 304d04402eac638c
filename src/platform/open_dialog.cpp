#include "open_dialog.h"

#include "file_list_details.h"

namespace kvikods {

const QString OPEN_IMAGE_FILTER =
    QStringLiteral("Attēli (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg *.svgz)");

std::unique_ptr<QFileDialog> makeOpenImageDialog(QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Atvērt attēlu ar QR"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // A photo may have an unusual suffix; "all files" lets the user pick it anyway.
    dialog->setNameFilters({OPEN_IMAGE_FILTER, QStringLiteral("Visi faili (*)")});
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    useLatvianFileList(*dialog);
    return dialog;
}

} // namespace kvikods
