// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's content: the form column on the left, the preview pane on
// the right. It owns the form state and the current image. Controls write the
// state, and after every change refresh() redraws every widget from it.
//
// The export and sharing controls reach the desktop only through the
// DesktopServices it is given.
//
// It also opens codes from images: the kind and fields of a found code fill
// the form, its level is chosen and the code is generated at once.

#include "action_bar.h"
#include "caption_options.h"
#include "code_opener.h"
#include "compose/form_state.h"
#include "export_actions.h"
#include "image_drop_filter.h"
#include "kind_forms.h"
#include "preview_pane.h"
#include "table_window.h"
#include "top_rows.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;

namespace kvikods {

class PlainButton;

class ContentView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int MIN_WIDTH = 900;
    static constexpr int MIN_HEIGHT = 620;

    explicit ContentView(DesktopServices& desktop, QWidget* parent = nullptr);
    ~ContentView() override;

    const FormState& formState() const { return state_; }
    // The current image: code, quiet zone and, if it was on, the caption.
    const std::optional<QImage>& qrImage() const { return qrImage_; }

    // "Atvērt attēlu ar QR…": the open dialog, then that image.
    void openImageFile();
    // The clipboard's image or image file; false when it holds neither.
    bool pasteImage();
    void openImage(ImageSource source);
    // A drop of an image anywhere on `area` (the view itself always) opens it.
    void takeImageDrops(QWidget* area);
    bool isReadingImage() const { return opener_.isReading(); }
    // "Kodi no tabulas…": that window, with `table` read into it; without one
    // the open dialog asks for a table unless the window holds one already.
    void openTableWindow(const std::optional<QString>& table = std::nullopt);
    TableWindow* tableWindow() const { return table_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    void aboutRequested();
    // An image was read and its outcome shown, whatever it was.
    void imageReadFinished();

private:
    void generate();
    void refresh();
    void connectExportControls();
    void openFoundCode(const FoundCode& code);

    FormState state_;
    std::optional<QImage> qrImage_;
    ExportActions exports_;
    CodeOpener opener_;
    ImageDropFilter drops_;
    DesktopServices& desktop_;
    QPointer<TableWindow> table_;

    TopRows top_;
    KindForms forms_;
    CaptionOptions caption_;
    ActionBar actions_;
    QLabel* errorLine_ = nullptr;
    PlainButton* about_ = nullptr;
    PreviewPane preview_;
};

} // namespace kvikods
