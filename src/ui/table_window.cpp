// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_window.h"

#include "platform/file_writing.h"
#include "table_options.h"
#include "table_rows_model.h"
#include "table_summary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <climits>
#include <QtConcurrent/QtConcurrentRun>

namespace kvikods {

namespace {

// Runs the table window: a table is chosen, previewed, then made into files, a PDF or printed
// pages. Reading, making and printing run on pool_, and future watchers bring their results back
// to the GUI thread, where widgets are changed. The path goes from openTable() through reload() to
// showPreview(), then from create() through start() to finish(), and for a printer on to
// sendToPrinter(). The flags loading_ and printing_ together with isBusy() decide what may start,
// and refresh() must follow a change of them so that the buttons agree.
QString qs(const std::string& text) { return QString::fromStdString(text); }

QPushButton* button(const QString& title, const QString& name, const char* objectName, QWidget* parent)
{
    auto* made = new QPushButton(title, parent);
    made->setAccessibleName(name);
    made->setObjectName(QString::fromLatin1(objectName));
    return made;
}

} // namespace

TableWindow::TableWindow(DesktopServices& desktop, const QString& labelFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), desktop_(desktop)
{
    setWindowTitle(QStringLiteral("Kodi no tabulas"));
    setObjectName(QStringLiteral("tableWindow"));
    // Closing only hides the window, so its table and options are still there when it is shown
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // One row at a time for the table, one for the label database.
    pool_.setMaxThreadCount(2);

    fileName_ = new QLabel(QStringLiteral("Tabula nav atvērta"), this);
    fileName_->setObjectName(QStringLiteral("tableFileName"));
    change_ = button(QStringLiteral("&Mainīt…"), QStringLiteral("Mainīt…"), "changeTableButton", this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileName_, 1);
    fileRow->addWidget(change_);

    rows_ = new TableRowsModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tableRows"));
    table_->setAccessibleName(QStringLiteral("Tabulas rindas"));
    table_->setModel(rows_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setTabKeyNavigation(false); // Tab leaves the table for the options
    errors_ = new QLabel(this);
    errors_->setObjectName(QStringLiteral("rowErrorsLabel"));

    options_ = new TableOptions(this);

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("tableProgress"));
    progressBar_->setAccessibleName(QStringLiteral("Gaita"));
    cancel_ = button(QStringLiteral("A&tcelt"), QStringLiteral("Atcelt"), "cancelRunButton", this);
    create_ = button(QStringLiteral("Izveid&ot"), QStringLiteral("Izveidot"), "createButton", this);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(progressBar_, 1);
    runRow->addWidget(cancel_);
    runRow->addWidget(create_);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("runSummary"));
    summary_->setWordWrap(true);
    openFolder_ = button(QStringLiteral("&Atvērt mapi"), QStringLiteral("Atvērt mapi"), "openFolderButton", this);
    openPdf_ = button(QStringLiteral("Atvērt P&DF"), QStringLiteral("Atvērt PDF"), "openPdfButton", this);
    auto* endRow = new QHBoxLayout;
    endRow->addWidget(summary_, 1);
    endRow->addWidget(openFolder_);
    endRow->addWidget(openPdf_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(table_, 1);
    layout->addWidget(errors_);
    layout->addWidget(options_);
    layout->addLayout(runRow);
    layout->addLayout(endRow);
    resize(760, 640);

    connect(change_, &QPushButton::clicked, this, &TableWindow::chooseTable);
    connect(create_, &QPushButton::clicked, this, &TableWindow::create);
    connect(cancel_, &QPushButton::clicked, this, &TableWindow::cancel);
    connect(openFolder_, &QPushButton::clicked, this, [this] { desktop_.openFile(lastFolder_); });
    connect(openPdf_, &QPushButton::clicked, this, [this] { desktop_.openFile(lastPdf_); });
    // A new level, caption or file type can change which rows are valid, so the table is read
    // again.
    connect(options_, &TableOptions::rowRulesChanged, this, &TableWindow::reload);
    connect(options_, &TableOptions::chooseFolderRequested, this, [this] {
        // The answer comes through a callback, and the window may be gone by then; QPointer turns
        // null in that case. The other choosers below do the same.
        desktop_.chooseFolder([self = QPointer<TableWindow>(this)](std::optional<QString> folder) {
            if (self != nullptr && folder) self->options_->setFolder(*folder);
        });
    });
    connect(&run_, &QFutureWatcher<TableJobResult>::finished, this, [this] { finish(run_.result()); });
    connect(&ticker_, &QTimer::timeout, this, &TableWindow::tick);
    ticker_.setInterval(100);
    auto* create = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    connect(create, &QShortcut::activated, this, &TableWindow::create);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape first cancels a run and closes the window only when no run is going.
    connect(escape, &QShortcut::activated, this, [this] { isBusy() ? cancel() : void(close()); });

    auto* products = new QFutureWatcher<std::vector<LabelTemplate>>(this);
    connect(products, &QFutureWatcher<std::vector<LabelTemplate>>::finished, this, [this, products] {
        options_->setLabelProducts(products->result());
        products->deleteLater();
    });
    // The label folder is read on the pool so that the window opens without waiting for the disk.
    products->setFuture(QtConcurrent::run(&pool_, [labelFolder] { return readLabelProducts(labelFolder); }));
    refresh();
}

// The order matters: ask the run to stop, cut its signal, then wait for the workers.
TableWindow::~TableWindow()
{
    if (progress_) progress_->cancel = true;
    // finish() must not be called on a window that is being destroyed.
    run_.disconnect(this);
    // Workers hold raw pointers to progress_ and to the desktop services, so none may outlive the
    // window.
    pool_.waitForDone();
}

bool TableWindow::isBusy() const { return run_.isRunning(); }

void TableWindow::chooseTable()
{
    desktop_.chooseTableToOpen([self = QPointer<TableWindow>(this)](std::optional<QString> path) {
        if (self != nullptr && path) self->openTable(*path);
    });
}

// Forgets the results of the last run, so the open buttons do not offer files made from another
// table.
void TableWindow::openTable(const QString& path)
{
    if (isBusy()) return;
    path_ = path;
    fileName_->setText(QFileInfo(path).fileName());
    fileName_->setAccessibleName(fileName_->text());
    summary_->clear();
    lastFolder_.clear();
    lastPdf_.clear();
    reload();
}

void TableWindow::reload()
{
    // Reached from the options too, when no table may be open yet.
    if (path_.isEmpty() || isBusy()) return;
    // Each read takes a number. If read 1 is still going when read 2 starts, the count is 2 and
    // the result of read 1 is dropped when it arrives, whichever ends first.
    const int generation = ++previewGeneration_;
    loading_ = true;
    refresh();
    auto* watcher = new QFutureWatcher<std::variant<TablePreview, TableProblem>>(this);
    connect(watcher, &QFutureWatcher<std::variant<TablePreview, TableProblem>>::finished, this,
            [this, watcher, generation] {
                watcher->deleteLater();
                if (generation != previewGeneration_) return; // a newer read is on its way
                loading_ = false;
                std::variant<TablePreview, TableProblem> read = watcher->result();
                if (auto* problem = std::get_if<TableProblem>(&read)) {
                    // The name is taken before path_ is cleared, as the alert still needs it.
                    const QString name = QFileInfo(path_).fileName();
                    path_.clear();
                    fileName_->setText(QStringLiteral("Tabula nav atvērta"));
                    rows_->setRows({});
                    errorCount_ = 0;
                    rowTotal_ = 0;
                    errors_->clear();
                    refresh();
                    const QString where = problem->line > 0
                                              ? QStringLiteral("„%1”, %2. rinda: ").arg(name).arg(problem->line)
                                              : QStringLiteral("„%1”: ").arg(name);
                    desktop_.showAlert(QStringLiteral("Tabulu nevar nolasīt"), where + qs(problem->message));
                } else {
                    showPreview(std::get<TablePreview>(read));
                }
                emit tableShown();
            });
    // The path and the defaults are copied here on the GUI thread; the worker must not touch
    // widgets.
    watcher->setFuture(QtConcurrent::run(&pool_, [path = path_.toStdString(), defaults = options_->defaults()] {
        return previewTable(path, defaults);
    }));
}

void TableWindow::showPreview(const TablePreview& preview)
{
    errorCount_ = preview.errors;
    rowTotal_ = preview.total;
    rows_->setRows(preview.rows);
    table_->resizeColumnsToContents();
    QString counts = qs(rowErrorsText(preview.errors));
    // The counts cover the whole table even when the view holds less: with 250000 rows it says
    // that the first 100000 are shown.
    if (preview.total > preview.rows.size()) {
        counts += QStringLiteral(" (tabulā parādītas pirmās %1 no %2 rindām)").arg(preview.rows.size()).arg(preview.total);
    }
    errors_->setText(counts);
    errors_->setAccessibleName(errors_->text());
    refresh();
}

// Gathers the job from the options and then finds its target: a known folder starts at once, while
// otherwise a chooser's callback fills in the target and starts the job. A chooser that is
// dismissed leaves everything as it was.
void TableWindow::create()
{
    // The shortcut calls this directly, past the disabled button, so the conditions in refresh()
    // are repeated here.
    if (isBusy() || printing_ || loading_ || path_.isEmpty() || rows_->rows().empty()) return;
    TableJob job;
    job.csvPath = path_.toStdString();
    job.defaults = options_->defaults();
    job.output = options_->output();
    // Drops only the last suffix: "saraksts.v2.csv" gives "saraksts.v2", used as the sheet title
    // and the suggested PDF name.
    const QString base = QFileInfo(path_).completeBaseName();
    if (job.output == TableJob::Output::folder) {
        if (!options_->folder().isEmpty()) {
            job.target = options_->folder().toStdString();
            start(std::move(job));
            return;
        }
        // The job is copied into the callback, which outlives this call; mutable lets it set the
        // target on its own copy.
        desktop_.chooseFolder([self = QPointer<TableWindow>(this), job](std::optional<QString> folder) mutable {
            if (self == nullptr || !folder) return;
            // Remembered in the options, so the next run into a folder does not ask again.
            self->options_->setFolder(*folder);
            job.target = folder->toStdString();
            self->start(std::move(job));
        });
        return;
    }
    job.sheet = options_->sheet(base.toStdString());
    if (options_->toPrinter()) {
        desktop_.choosePrinter([self = QPointer<TableWindow>(this), job](std::optional<PrinterChoice> printer) mutable {
            if (self == nullptr || !printer) return;
            // The pages are made as a PDF in our private folder, then handed to the printer.
            const std::optional<QString> folder = privateTempDir();
            if (!folder) {
                self->desktop_.showAlert(QStringLiteral("Neizdevās nodrukāt"),
                                         QStringLiteral("Nav kur sagatavot lapas drukai."));
                return;
            }
            job.target = QDir(*folder).filePath(QStringLiteral("kodi-drukai.pdf")).toStdString();
            self->printer_ = *printer;
            self->start(std::move(job));
        });
        return;
    }
    // Without a printer set, finish() offers the PDF to open instead of sending it on.
    printer_.reset();
    desktop_.chooseSaveLocation({base + QStringLiteral(".pdf"), QStringLiteral("PDF dokuments (*.pdf)"),
                                 QStringLiteral("pdf")},
                                [self = QPointer<TableWindow>(this), job](std::optional<QString> path) mutable {
                                    if (self == nullptr || !path) return;
                                    job.target = path->toStdString();
                                    self->start(std::move(job));
                                });
}

void TableWindow::start(TableJob job)
{
    // Checked again because time passes between create() and a chooser's answer.
    if (isBusy()) return;
    summary_->clear();
    lastFolder_.clear();
    lastPdf_.clear();
    // The old progress can be replaced only because no run is using it; the new one starts
    // uncancelled.
    progress_ = std::make_unique<TableProgress>();
    // The bar counts all rows of the table, not just those shown, and is capped at what an int can
    // hold.
    progressBar_->setRange(0, static_cast<int>(std::min<std::size_t>(rowTotal_, INT_MAX)));
    progressBar_->setValue(0);
    TableProgress* progress = progress_.get();
    // Kept because the job is moved into the worker, and finish() needs the path for the open
    // buttons and for printing.
    lastRunTarget_ = QString::fromStdString(job.target);
    // The worker writes its progress through a plain pointer, which stays valid: start() refuses
    // to replace it during a run and the destructor waits for the pool.
    run_.setFuture(QtConcurrent::run(&pool_, [job = std::move(job), progress] { return runTableJob(job, *progress); }));
    ticker_.start();
    // Called after setFuture(), when isBusy() is already true, so the options are locked for the
    // run.
    refresh();
}

// Polled by the timer while a run lasts, so the worker never has to signal the GUI for single
// rows.
void TableWindow::tick()
{
    if (progress_) {
        progressBar_->setValue(static_cast<int>(std::min<std::size_t>(progress_->rowsDone.load(), INT_MAX)));
    }
}

void TableWindow::cancel()
{
    // This only raises a flag; the run ends when the worker sees it, and finish() then reports the
    // outcome.
    if (progress_ && isBusy()) progress_->cancel = true;
}

void TableWindow::closeEvent(QCloseEvent* event)
{
    cancel(); // a closed window makes nothing more; what is made stays whole
    QWidget::closeEvent(event);
}

// Runs on the GUI thread once the worker is done. Row notes are shown whatever the outcome; after
// that a failure comes before a cancellation, and both before success.
void TableWindow::finish(const TableJobResult& result)
{
    ticker_.stop();
    // One last reading, since rows may have been finished after the timer's last tick.
    tick();
    // Notes about rows beyond those shown find no match in the model and are skipped.
    for (const RowNote& note : result.notes) rows_->setStatus(note.line, qs(note.message), note.failed);
    // The options are disabled during a run, so this is still the choice the run was started with.
    const TableJob::Output output = options_->output();
    if (printer_ && (result.failure || result.cancelled)) QFile::remove(lastRunTarget_);
    if (result.failure) {
        summary_->clear();
        desktop_.showAlert(QStringLiteral("Neizdevās izveidot kodus"), qs(*result.failure));
    } else if (result.cancelled) {
        // Passing the folder output leaves the page count out of the text for a cancelled run.
        summary_->setText(QStringLiteral("Atcelts. ") + qs(runSummary(result, TableJob::Output::folder)));
    } else if (printer_) {
        summary_->setText(qs(runSummary(result, output)) + QStringLiteral(" Sūta printerim…"));
        sendToPrinter(*printer_, qs(runSummary(result, output)));
    } else {
        summary_->setText(qs(runSummary(result, output)));
        if (output == TableJob::Output::folder) {
            lastFolder_ = lastRunTarget_;
        } else {
            lastPdf_ = lastRunTarget_;
        }
    }
    summary_->setAccessibleName(summary_->text());
    refresh();
    emit runFinished();
}

// Prints the PDF at lastRunTarget_ on the pool and deletes it afterwards, whether printing worked
// or not. `made` is the run's summary, kept so that the final text can replace the "Sūta
// printerim…" note.
void TableWindow::sendToPrinter(const PrinterChoice& printer, const QString& made)
{
    // The run itself has ended, so isBusy() is false; this flag keeps a new run from starting and
    // changing lastRunTarget_ meanwhile.
    printing_ = true;
    auto* watcher = new QFutureWatcher<std::optional<QString>>(this);
    connect(watcher, &QFutureWatcher<std::optional<QString>>::finished, this, [this, watcher, printer, made] {
        watcher->deleteLater();
        printing_ = false;
        // A value here is the reason for failure; an empty optional means that the pages were
        // handed over.
        if (const std::optional<QString> why = watcher->result()) {
            summary_->setText(made);
            desktop_.showAlert(QStringLiteral("Neizdevās nodrukāt"), *why);
        } else {
            summary_->setText(made + QStringLiteral(" Nosūtīts printerim „%1”.").arg(printer.name));
        }
        summary_->setAccessibleName(summary_->text());
        refresh();
        emit printingFinished();
    });
    DesktopServices* desktop = &desktop_;
    // The path and title are copied, so the worker reads nothing from the window.
    watcher->setFuture(QtConcurrent::run(&pool_, [desktop, printer, path = lastRunTarget_,
                                                   title = QFileInfo(path_).completeBaseName()] {
        std::optional<QString> why = desktop->printPdfFile(printer, path, title);
        QFile::remove(path); // the print system has its own copy by now
        return why;
    }));
    refresh();
}

// Derives the state of the buttons from the fields alone, so it can be called at any time and as
// often as needed.
void TableWindow::refresh()
{
    const bool busy = isBusy() || printing_;
    change_->setEnabled(!busy);
    options_->setEnabled(!busy);
    // A table with a header but no rows has nothing to make, so the button stays off.
    create_->setEnabled(!busy && !loading_ && !path_.isEmpty() && !rows_->rows().empty());
    cancel_->setEnabled(busy);
    // The bar stays visible after a run that got through at least one row, and is hidden before
    // the first run.
    progressBar_->setVisible(busy || progressBar_->value() > 0);
    openFolder_->setVisible(!lastFolder_.isEmpty());
    openPdf_->setVisible(!lastPdf_.isEmpty());
}

} // namespace kvikods
