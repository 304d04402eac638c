#pragma once
// How the dialog that opens an image with a code is set up.

#include <QFileDialog>
#include <memory>

namespace kvikods {

// The image types that can be opened, as the dialog's first filter.
extern const QString OPEN_IMAGE_FILTER;

// An open dialog for one existing image file: window-modal on `parent`,
// application-modal without one.
std::unique_ptr<QFileDialog> makeOpenImageDialog(QWidget* parent);

} // namespace kvikods
