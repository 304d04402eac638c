#pragma once
// The main window's content: the form column on the left, the preview pane on
// the right. It owns the form state and the current image. Controls write the
// state, and after every change refresh() redraws every widget from it.
//
// The export and sharing controls only announce requests through signals;
// the layer that talks to the desktop answers them. Until it declares them
// available they stay disabled.

#include "action_bar.h"
#include "caption_options.h"
#include "compose/form_state.h"
#include "kind_forms.h"
#include "preview_pane.h"
#include "top_rows.h"

#include <QImage>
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

    explicit ContentView(QWidget* parent = nullptr);
    ~ContentView() override;

    const FormState& formState() const { return state_; }
    // The current image: code, quiet zone and, if it was on, the caption.
    const std::optional<QImage>& qrImage() const { return qrImage_; }

    // Once on, each export control is enabled while its input exists: the
    // image controls while there is a current image, "SVG…" and
    // "Kopēt payload" while there is a last payload. Off at start.
    void setExportActionsAvailable(bool available);
    bool exportActionsAvailable() const { return exportAvailable_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    void aboutRequested();
    void pngRequested();
    void svgRequested();
    void copyImageRequested();
    void previewRequested();
    void printRequested();
    void copyPayloadRequested();
    // A drag started on the shown image; only while there is one.
    void imageDragRequested();

private:
    void generate();
    void refresh();

    FormState state_;
    std::optional<QImage> qrImage_;
    bool exportAvailable_ = false;

    TopRows top_;
    KindForms forms_;
    CaptionOptions caption_;
    ActionBar actions_;
    QLabel* errorLine_ = nullptr;
    PlainButton* about_ = nullptr;
    PreviewPane preview_;
};

} // namespace kvikods
