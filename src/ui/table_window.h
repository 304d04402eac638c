// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window "Kodi no tabulas": a CSV table's rows with the status of each,
// the options, and "Izveidot", which makes every good row's code as files in
// a folder or as a PDF of printable pages, off the GUI thread.
//
// The files, the table and the label database are read on a pool of the
// window's own; the GUI thread never waits on the disk. A window closed
// during a run cancels it and waits for the row in hand.

#include "platform/desktop_services.h"
#include "sheet/label_products.h"
#include "table_job.h"
#include "table_preview.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace kvikods {

class TableOptions;
class TableRowsModel;

class TableWindow final : public QWidget {
    Q_OBJECT

public:
    // `labelFolder`: where gLabels' templates are looked for.
    explicit TableWindow(DesktopServices& desktop,
                         const QString& labelFolder = QString::fromLatin1(GLABELS_TEMPLATE_FOLDER),
                         QWidget* parent = nullptr);
    ~TableWindow() override;

    // Reads the table at `path` into the window, in the background.
    void openTable(const QString& path);
    // "Mainīt…": the open dialog, then that table.
    void chooseTable();
    // "Izveidot".
    void create();
    // "Atcelt".
    void cancel();

    bool isBusy() const;
    const QString& tablePath() const { return path_; }

signals:
    // The table was read, or failed to be, and the window shows it.
    void tableShown();
    // A run ended (made, cancelled or failed) and its summary is shown.
    void runFinished();
    // The made pages were handed to the printer, or refused.
    void printingFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void reload();
    void showPreview(const TablePreview& preview);
    void start(TableJob job);
    void finish(const TableJobResult& result);
    void tick();
    void sendToPrinter(const PrinterChoice& printer, const QString& made);
    void refresh();

    DesktopServices& desktop_;
    QThreadPool pool_;
    QString path_;
    int previewGeneration_ = 0;
    std::size_t errorCount_ = 0;
    std::size_t rowTotal_ = 0;
    bool loading_ = false;
    QString lastFolder_;
    QString lastPdf_;
    QString lastRunTarget_; // the folder or PDF the run in hand writes
    std::optional<PrinterChoice> printer_; // the run's pages go there once made
    bool printing_ = false;

    std::unique_ptr<TableProgress> progress_;
    QFutureWatcher<TableJobResult> run_;
    QTimer ticker_;

    QLabel* fileName_ = nullptr;
    QPushButton* change_ = nullptr;
    QTableView* table_ = nullptr;
    TableRowsModel* rows_ = nullptr;
    QLabel* errors_ = nullptr;
    TableOptions* options_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* create_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* openFolder_ = nullptr;
    QPushButton* openPdf_ = nullptr;
};

} // namespace kvikods
