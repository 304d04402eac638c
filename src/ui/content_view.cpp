// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content_view.h"

#include "colours.h"
#include "compose/suggested_filename.h"
#include "compose/payload_parser.h"
#include "fonts.h"
#include "generate/generate_action.h"
#include "icon_defaults.h"
#include "palette_follower.h"
#include "plain_button.h"
#include "prominent_button.h"
#include "code/svg_writer.h"
#include "text_convert.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace kvikods {

namespace {

// The vertical part of this padding is also the reserve resizeEvent() draws on: 20 above and 20
// below can absorb a frame up to 40 pixels shorter than MIN_HEIGHT.
constexpr int ROOT_PADDING = 20;
constexpr int ROOT_SPACING = 24;
constexpr int COLUMN_SPACING = 16;
constexpr int COLUMN_LEADING_PADDING = 16;
constexpr int COLUMN_MIN_WIDTH = 700;

QLabel* buildErrorLine(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("errorLine"));
    // Plain text keeps characters such as "<" and "&" in a message from being read as markup.
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::NoTextInteraction);
    line->setFont(textStyleFont(TextStyle::callout, parent->font()));
    // The colour is given as a function of the palette, not as a fixed value, because red has a
    // different shade for light and dark windows.
    followPaletteRole(line, QPalette::WindowText,
                      [](const QPalette& inherited) { return namedColour(NamedColour::red, inherited); });
    return line;
}

// The About row takes the column's remaining height and keeps its button at the bottom-left.
QWidget* buildAboutRow(QWidget* parent, PlainButton*& button)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("aboutRow"));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);

    button = new PlainButton(QStringLiteral("Par programmu"), row);
    button->setObjectName(QStringLiteral("aboutButton"));
    QFont font = textStyleFont(TextStyle::callout, parent->font());
    font.setWeight(QFont::Medium);
    button->setFont(font);
    // Secondary is set closer to the label than the icon style's primary, so it wins.
    IconDefaults::apply(button, QStringLiteral("info.circle"), IconTone::secondary);
    PlainButton* about = button;
    followPalette(about, [about] { about->setTitleColour(namedColour(NamedColour::secondary, about->palette())); });
    layout->addWidget(button, 0, Qt::AlignLeft | Qt::AlignBottom);
    return row;
}

} // namespace

ContentView::ContentView(DesktopServices& desktop, QWidget* parent)
    : QWidget(parent),
      exports_(desktop),
      opener_(
          desktop, [this](const FoundCode& code) { openFoundCode(code); },
          [this](const std::string& message) {
              // Only the error line changes: the form and the image stay.
              state_.errorText = message;
              refresh();
          }),
      drops_([this](ImageSource source) { openImage(std::move(source)); },
             [this](const QString& table) { openTableWindow(table); }),
      desktop_(desktop)
{
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(ROOT_PADDING, ROOT_PADDING, ROOT_PADDING, ROOT_PADDING);
    root->setSpacing(ROOT_SPACING);

    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("formColumn"));
    column->setMinimumWidth(COLUMN_MIN_WIDTH);
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(COLUMN_LEADING_PADDING, 0, 0, 0);
    rows->setSpacing(COLUMN_SPACING);

    const Changed changed = [this] { refresh(); };
    top_ = TopRows::build(column, state_, changed);
    forms_ = KindForms::build(column, state_, changed);
    caption_ = CaptionOptions::build(column, state_, changed);
    actions_ = ActionBar::build(column);
    errorLine_ = buildErrorLine(column);
    QWidget* aboutRow = buildAboutRow(column, about_);

    top_.addTo(rows);
    forms_.addTo(rows);
    caption_.addTo(rows);
    actions_.addTo(rows);
    rows->addWidget(errorLine_);
    rows->addWidget(aboutRow, 1);

    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("divider"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    followPaletteRole(divider, QPalette::WindowText, [](const QPalette& inherited) {
        return withOpacity(namedColour(NamedColour::secondary, inherited), 0.5);
    });

    preview_ = PreviewPane::build(this, [this] {
        if (qrImage_) {
            exports_.startDrag(preview_.image, *qrImage_);
        }
    });

    root->addWidget(column, 0);
    root->addWidget(divider);
    root->addWidget(preview_.pane, 1);

    connect(actions_.generate, &QPushButton::clicked, this, &ContentView::generate);
    connectExportControls();
    connect(about_, &QAbstractButton::clicked, this, &ContentView::aboutRequested);
    connect(&opener_, &CodeOpener::finished, this, &ContentView::imageReadFinished);
    // A large photo takes a moment; the window stays usable meanwhile.
    connect(&opener_, &CodeOpener::readingChanged, this, [this](bool reading) {
        if (reading) {
            setCursor(Qt::BusyCursor);
        } else {
            unsetCursor();
        }
    });
    takeImageDrops(this);

    refresh();
}

// QWidget's destructor would delete the children too, but only after this class's members, state_
// among them, have been destroyed. Direct children are enough, since each one deletes its own
// descendants.
ContentView::~ContentView()
{
    // The controls' handlers refer to state_; take the controls down while it still exists.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void ContentView::connectExportControls()
{
    // The image actions check for an image themselves, even when run while disabled.
    connect(actions_.savePng, &QAction::triggered, this, [this] {
        if (qrImage_) {
            exports_.savePNG(*qrImage_, suggestedFilename(state_));
        }
    });
    // Unlike the image actions, this one is not guarded by qrImage_: the SVG is encoded afresh
    // from the payload text, and exportSVG() returns at once if that text is empty.
    connect(actions_.saveSvg, &QAction::triggered, this, [this] {
        exports_.exportSVG(state_.lastPayloadPreview, state_.correctionLevel, suggestedFilename(state_),
                           QUIET_ZONE_MODULES);
    });
    connect(actions_.copyImage, &QPushButton::clicked, this, [this] {
        if (qrImage_) {
            exports_.copyToClipboard(*qrImage_);
        }
    });
    connect(actions_.preview, &QPushButton::clicked, this, [this] {
        if (qrImage_) {
            exports_.openInPreview(*qrImage_);
        }
    });
    connect(actions_.print, &QPushButton::clicked, this, [this] {
        if (qrImage_) {
            exports_.printImage(*qrImage_);
        }
    });
    connect(actions_.copyPayload, &QPushButton::clicked, this,
            [this] { exports_.copyPayload(state_.lastPayloadPreview); });
}

QSize ContentView::minimumSizeHint() const
{
    // Each dimension is raised separately, so a layout minimum of 800 by 650 becomes 900 by 650.
    return QWidget::minimumSizeHint().expandedTo(QSize(MIN_WIDTH, MIN_HEIGHT));
}

QSize ContentView::sizeHint() const { return QWidget::sizeHint().expandedTo(minimumSizeHint()); }

void ContentView::resizeEvent(QResizeEvent* event)
{
    // The content is laid out at least MIN_HEIGHT tall and centred: in a
    // shorter frame the overflow comes equally out of the top and bottom
    // padding, so the tallest form still gets every control at full height.
    const int overflow = std::max(0, MIN_HEIGHT - event->size().height());
    // Rounding up lets the two margins together give back at least the overflow. At height 605 the
    // overflow is 15, each margin loses 8 and becomes 12; from 580 downwards the margins are 0 and
    // cannot shrink further.
    const int vertical = std::max(0, ROOT_PADDING - (overflow + 1) / 2);
    // At MIN_HEIGHT and above the value stays at ROOT_PADDING, so ordinary resizing leaves the
    // margins alone.
    if (layout()->contentsMargins().top() != vertical) {
        layout()->setContentsMargins(ROOT_PADDING, vertical, ROOT_PADDING, vertical);
    }
    QWidget::resizeEvent(event);
}

void ContentView::openImageFile() { opener_.chooseFile(); }

bool ContentView::pasteImage() { return opener_.pasteImage(); }

void ContentView::openImage(ImageSource source) { opener_.open(std::move(source)); }

void ContentView::takeImageDrops(QWidget* area) { drops_.watch(area); }

void ContentView::openTableWindow(const std::optional<QString>& table)
{
    if (table_ == nullptr) {
        // A window of its own, closed and deleted with the main window.
        table_ = new TableWindow(desktop_, QString::fromLatin1(GLABELS_TEMPLATE_FOLDER), window());
    }
    table_->show();
    table_->raise();
    table_->activateWindow();
    if (table) {
        table_->openTable(*table);
    } else if (table_->tablePath().isEmpty()) {
        table_->chooseTable();
    }
}

void ContentView::openFoundCode(const FoundCode& code)
{
    // The decoded text, not the bytes: a Latin-1 or kanji code then opens as
    // the words a phone shows, and its new code says them in UTF-8.
    state_ = formFromPayload(code.text, std::move(state_));
    state_.correctionLevel = code.level;
    generate();
}

void ContentView::generate()
{
    // The whole outcome is taken over, empty parts included, so the image, payload and error on
    // show come from the same attempt and an old image cannot stay beside a new error.
    GenerateOutcome outcome = generateAction(state_);
    state_.errorText = std::move(outcome.errorText);
    qrImage_ = std::move(outcome.qrImage);
    state_.lastPayloadPreview = std::move(outcome.lastPayloadPreview);
    refresh();
}

void ContentView::refresh()
{
    top_.refresh(state_);
    forms_.refresh(state_);
    caption_.refresh(state_);
    // Image and payload are passed as separate flags because some actions need the picture and
    // others only the text.
    actions_.refresh(qrImage_.has_value(), !state_.lastPayloadPreview.empty());

    const QString error = state_.errorText ? toQString(*state_.errorText) : QString();
    errorLine_->setText(error);
    // The accessible name is set along with the text, and both are cleared when there is no error,
    // so assistive tools do not keep an old message.
    errorLine_->setAccessibleName(error);
    errorLine_->setVisible(state_.errorText.has_value());

    preview_.refresh(qrImage_);
}

} // namespace kvikods
