// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for a file manager on a virtual X display: writes the code of
// PAYLOAD as a PNG file in FOLDER, shows a small blank window at the top-left
// corner of the screen, and starts a drag of that file's URL when the mouse is
// pressed on it. Exits a few seconds after the drag has ended, with 0 if it
// was dropped.
//
//   test_drag_source FOLDER PAYLOAD
//   test_drag_source --file PATH     drags that file as it is

#include "render/png_bytes.h"
#include "render/qr_image.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QString path) : path_(std::move(path)) {}

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path_)});
        data->setText(path_);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        std::printf("drop action %d\n", static_cast<int>(action));
        std::fflush(stdout);
        // The target fetches the file's URL only after the drop, from us:
        // stay a while to hand it over.
        const int status = action == Qt::IgnoreAction ? 1 : 0;
        QTimer::singleShot(3000, [status] { QCoreApplication::exit(status); });
    }

private:
    QString path_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: test_drag_source FOLDER PAYLOAD | --file PATH\n");
        return 2;
    }
    if (QByteArray(argv[1]) == "--file") {
        DragSource source(QFile::decodeName(argv[2]));
        source.setWindowTitle(QStringLiteral("drag-source"));
        source.setGeometry(0, 0, 200, 200);
        source.show();
        return QApplication::exec();
    }
    const QString path = QDir(QFile::decodeName(argv[1])).filePath(QStringLiteral("kods.png"));
    const auto code = kvikods::generateQRImage(argv[2], kvikods::Correction::H);
    const auto png = code ? kvikods::pngBytes(kvikods::addQuietZone(*code, 48)) : std::nullopt;
    QFile file(path);
    if (!png || !file.open(QIODevice::WriteOnly) || file.write(*png) != png->size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.close();

    DragSource source(path);
    source.setWindowTitle(QStringLiteral("drag-source"));
    source.setGeometry(0, 0, 200, 200);
    source.show();
    return QApplication::exec();
}
