// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// kvikods-cli batch as a user runs it: exit codes and messages, file names,
// existing files, a kill midway, a read-only folder, the progress line, and
// every file of a sample batch read back by an independent reader.

#include "cli_runner.h"
#include "qr_reader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace kvikods {
namespace {

using test::CliOptions;
using test::runCli;

// Each test gets its own temporary folder, writes a CSV table into it with put, runs the program
// on that table and compares the exit code, standard error and files that landed. Derived fixtures
// add the two special set-ups: BatchUsage supplies one table per usage error, and FullDiskBatch
// mounts a tiny file system over "out" before the body runs. Exit codes carry meaning throughout:
// 0 when every row was written, 1 when rows or the target failed, 2 when the batch was refused
// before any row. Images are checked by decoding them, so a file that merely exists is not enough.
class Batch : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Open to the unprivileged runs of some tests.
        ::chmod(folder.path().toLocal8Bit().constData(), 0755);
    }
    // Gives the absolute path, which runs started without a working folder need.
    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
    std::string put(const char* name, const std::string& bytes) const
    {
        QFile file(folder.filePath(name));
        // A failed open is recorded but does not stop the test, since a function that returns a
        // value cannot use the ASSERT macros.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path(name);
    }
    // Sorted by name, so the result can be compared as one joined string. Dot files are listed
    // only when the caller passes QDir::Hidden, which is how tests look for leftover temporary
    // files. A folder that does not exist yet gives an empty list.
    QStringList filesIn(const char* name, QDir::Filters hidden = {}) const
    {
        return QDir(folder.filePath(name)).entryList(QDir::Files | hidden, QDir::Name);
    }
    // Starting in the temporary folder lets tests pass bare names such as "rows.csv" and "out",
    // and the expected messages then contain those short names instead of a random path.
    CliOptions here() const
    {
        CliOptions options;
        options.folder = folder.path().toStdString();
        return options;
    }
    CliOptions unprivilegedHere() const
    {
        CliOptions options = here();
        options.unprivileged = true;
        return options;
    }
    // Sets no working folder, so callers must pass absolute paths through path().
    static CliOptions onTerminal()
    {
        CliOptions options;
        options.terminal = true;
        return options;
    }
    QTemporaryDir folder;
};

// Usage and CSV errors: exit 2 with the line and the reason, nothing written.
struct UsageCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string csv;
    // "--no-dir" is a marker for the test body, which then leaves out "-d out"; it never reaches
    // the program.
    std::vector<std::string> extraArgs;
    std::string message; // the whole of standard error after "kvikods-cli: "
};

// Row numbers in the messages count the header as row 1. In UnknownKindOnLaterRow the header is 1,
// "a" is 2, "b" is 3, and the bad "web" is reported as 4.
const UsageCase USAGE_CASES[] = {
    {"UnknownColumn", "kind,url,colour\nurl,a,red\n", {},
     "rows.csv, 1. rinda: nezināma kolonna „colour” (der: kind, file, ssid, password, security, hidden, url, text, "
     "phone, body, first-name, last-name, org, title, email, lat, lon, level, caption, caption-text, font-size)"},
    // Found by the first pass although earlier rows are good.
    {"UnknownKindOnLaterRow", "kind,url\nurl,a\nurl,b\nweb,c\n", {},
     "rows.csv, 4. rinda: nezināms veids „web” (der: wifi, url, text, tel, sms, contact, geo)"},
    {"UnclosedQuote", "kind,text\ntext,a\ntext,\"b\n", {}, "rows.csv, 3. rinda: pēdiņas nav aizvērtas līdz faila beigām"},
    {"InvalidUtf8", "kind,text\ntext,a\ntext,\xFF\n", {}, "rows.csv, 3. rinda: teksts nav derīgs UTF-8"},
    {"BadLevelCell", "kind,url,level\nurl,a,X\n", {}, "rows.csv, 2. rinda: kolonna „level”: jābūt L, M, Q vai H."},
    {"NoKindColumnNoOption", "url\na\n", {}, "rows.csv, 1. rinda: nav kolonnas „kind”, un nav dots --kind"},
    {"CaptionAskedForSvg", "kind,url,caption\nurl,a,jā\n", {"--format", "svg"},
     "rows.csv, 2. rinda: paraksts var būt tikai PNG attēlā (SVG ir tikai pats kods)"},
    {"MissingDir", "kind,url\nurl,a\n", {"--no-dir"},
     "vajag --dir (palīdzība: kvikods-cli batch --help)"},
};

class BatchUsage : public Batch, public testing::WithParamInterface<UsageCase> {};

TEST_P(BatchUsage, ExitTwoBeforeAnythingIsWritten)
{
    const std::string csv = put("rows.csv", GetParam().csv);
    std::vector<std::string> args{"batch", "rows.csv"};
    bool dir = true;
    for (const std::string& arg : GetParam().extraArgs) {
        if (arg == "--no-dir") dir = false;
        else args.push_back(arg);
    }
    if (dir) args.insert(args.end(), {"-d", "out"});
    const auto run = runCli(args, here());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "kvikods-cli: " + GetParam().message + "\n");
    EXPECT_EQ(run.out, "");
    // A missing folder shows more than an empty one would: the table was refused before the output
    // folder was even created.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("out"))) << "the folder was made";
}

INSTANTIATE_TEST_SUITE_P(Batch, BatchUsage, testing::ValuesIn(USAGE_CASES),
                         [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST_F(Batch, FailedRowsReportedInOrderOthersWritten)
{
    // Rows 2 and 4 are the wifi rows: one has an empty SSID and the other a single space, and both
    // must be refused alike. Rows 3 and 5 are good and sit between and after the failures.
    put("rows.csv", "kind;ssid;url\nwifi;;\nurl;;a.lv\nwifi; ;\nurl;;b.lv\n");
    const auto run = runCli({"batch", "rows.csv", "-d", "out"}, here());
    EXPECT_EQ(run.exitCode, 1);
    // The text after the last "(" is copied from the actual output, so the summary's ending is not
    // checked. If there is no "(", rfind gives npos, adding 1 wraps to 0, and the whole text is
    // appended, which makes the comparison fail.
    EXPECT_EQ(run.err, "kvikods-cli: 2. rinda: ❗ Ievadi SSID.\n"
                       "kvikods-cli: 4. rinda: ❗ Ievadi SSID.\n"
                       "kvikods-cli: mapē „out” ierakstīti 2 faili, 2 rindas neizdevās (" +
                           run.err.substr(run.err.rfind('(') + 1));
    EXPECT_EQ(filesIn("out").join(" ").toStdString(), "url_qr.png url_qr_2.png");
}

TEST_F(Batch, StandardInputIsReadLikeAFile)
{
    CliOptions options = here();
    options.input = "kind,url\nurl,a.lv\n";
    const auto run = runCli({"batch", "-", "-d", "out", "-q"}, options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(test::readQRCode(QImage(folder.filePath("out/url_qr.png"))), std::string("https://a.lv"));
}

TEST_F(Batch, NamesStayInsideTheFolderAndNeverClash)
{
    // Besides the "room" rows: "../escape" becomes "_._escape.png", as the leading dot and the
    // slash each turn into "_"; "/tmp/absolute" becomes "_tmp_absolute.png"; ".." becomes "_."
    // plus ".png"; the empty cell falls back to "url_qr.png". The "name.svg" row keeps its ending
    // and so its format. Ten rows must give ten files.
    put("rows.csv", "kind,url,file\n"
                    "url,a,room\n"
                    "url,b,room\n"
                    "url,c,room.PNG\n"
                    "url,d,../escape\n"
                    "url,e,/tmp/absolute\n"
                    "url,f,sub/dir/name.svg\n"
                    "url,g,..\n"
                    "url,h,\n"
                    "url,i,room_2\n"
                    "url,j,room\n");
    const auto run = runCli({"batch", "rows.csv", "-d", "out", "-q"}, here());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // "room" twice, then "room.PNG" (its own ending), and a row that asks for
    // "room_2" after the second "room" took that name.
    EXPECT_EQ(filesIn("out").join(" ").toStdString(),
              "_..png _._escape.png _tmp_absolute.png room.PNG room.png room_2.png room_2_2.png room_3.png "
              "sub_dir_name.svg url_qr.png");
    // Nothing was written beside the folder or in /tmp.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(" ").toStdString(),
              "out rows.csv");
    EXPECT_FALSE(QFileInfo::exists("/tmp/absolute.png"));
}

TEST_F(Batch, ExistingFileKeptWithoutForce)
{
    put("rows.csv", "kind,url,file\nurl,a,keep\nurl,b,new\n");
    // The folder has to exist before put can place the user's file in it.
    ASSERT_TRUE(QDir(folder.path()).mkdir("out"));
    put("out/keep.png", "mine");
    
    const auto kept = runCli({"batch", "rows.csv", "-d", "out", "-q"}, here());
    // One refused row makes the whole run exit 1, though the other row is still written.
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_EQ(kept.err, "kvikods-cli: 2. rinda: „keep.png”: fails jau ir (pārrakstīt ļauj --force)\n");
    QFile mine(folder.filePath("out/keep.png"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("out/new.png")));

    // By now new.png exists as well, from the first run, so both rows depend on --force here.
    const auto forced = runCli({"batch", "rows.csv", "-d", "out", "-q", "--force"}, here());
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(test::readQRCode(QImage(folder.filePath("out/keep.png"))), std::string("https://a"));
}

// --force replaces files, but not one made read-only (root or not), and not
// a FIFO or device planted at a row's name, which would stall the batch.
TEST_F(Batch, ForceLeavesReadOnlyFilesAndFifosAlone)
{
    put("rows.csv", "kind,url,file\nurl,a,ro\nurl,b,fifo\nurl,c,new\n");
    ASSERT_TRUE(QDir(folder.path()).mkdir("out"));
    put("out/ro.png", "mine");
    ASSERT_EQ(::chmod(path("out/ro.png").c_str(), 0444), 0);
    // Nobody reads this FIFO, so a plain blocking open for writing would wait forever.
    ASSERT_EQ(::mkfifo(path("out/fifo.png").c_str(), 0600), 0);

    const auto run = runCli({"batch", "rows.csv", "-d", "out", "-q", "--force"}, here());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "kvikods-cli: 2. rinda: „ro.png”: fails ir tikai lasāms (lai to aizstātu, vispirms atļauj tajā "
                       "rakstīt)\n"
                       "kvikods-cli: 3. rinda: „fifo.png”: ar šo nosaukumu jau ir ierīce vai kanāls, ne fails\n");
    QFile mine(folder.filePath("out/ro.png"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
    // lstat describes the entry itself, so this proves the FIFO was neither replaced by a file nor
    // removed.
    struct stat fifo {};
    ASSERT_EQ(::lstat(path("out/fifo.png").c_str(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
    // The row after the two refusals must still be written.
    EXPECT_EQ(test::readQRCode(QImage(folder.filePath("out/new.png"))), std::string("https://c"));
}

// A small file system of our own that fills up part way through.
class FullDiskBatch : public Batch {
protected:
    void SetUp() override
    {
        Batch::SetUp();
        ASSERT_TRUE(QDir(folder.path()).mkdir("out"));
        // Skipping here leaves `mounted` false. GoogleTest still calls TearDown after a skip, and
        // it must not unmount what was never mounted.
        if (::geteuid() != 0) {
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        }
        // 64 KiB is far too little for 3000 images: tmpfs hands out whole pages, so with 4 KiB
        // pages it holds at most 16 non-empty files.
        if (::mount("kvikods-full-batch", path("out").c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    "size=64k,mode=0755") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted = true;
    }
    void TearDown() override
    {
        // Must happen before the base fixture's QTemporaryDir is destroyed, because a mounted
        // folder cannot be removed. MNT_DETACH unhooks it at once even if something still has it
        // open.
        if (mounted) ::umount2(path("out").c_str(), MNT_DETACH);
    }
    bool mounted = false;
};

TEST_F(FullDiskBatch, StopsAtTheFirstFullWriteWithOneMessage)
{
    std::string csv = "kind,text\n";
    for (int i = 0; i < 3000; ++i) csv += "text,Rinda " + std::to_string(i) + "\n";
    put("rows.csv", csv);

    const auto run = runCli({"batch", "rows.csv", "-d", "out", "-q", "-j", "4"}, here());
    EXPECT_EQ(run.exitCode, 1);
    // Four workers can run into the full disk at nearly the same moment, yet exactly one line may
    // be printed.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("kvikods-cli: ")) << run.err;
    EXPECT_TRUE(run.err.ends_with("”: diskā nav vietas; pārējās rindas izlaistas\n")) << run.err;

    // Whatever landed is whole, and nothing hidden is left beside it.
    const QStringList written = filesIn("out", QDir::Hidden);
    // The two bounds show that the disk filled part way: something was written, but not
    // everything.
    ASSERT_GT(written.size(), 0);
    ASSERT_LT(written.size(), 3000);
    for (const QString& name : written) {
        // A leftover hidden file would start with a dot and fail here, since the listing includes
        // hidden names.
        ASSERT_TRUE(name.startsWith("text_qr") && name.endsWith(".png")) << name.toStdString();
        const auto payload = test::readQRCode(QImage(folder.filePath("out/" + name)));
        ASSERT_TRUE(payload.has_value()) << name.toStdString();
        EXPECT_TRUE(payload->starts_with("Rinda ")) << *payload;
    }
}

// Nothing can land at all: the rows are fine, so it is no usage error.
TEST_F(FullDiskBatch, ReadOnlyFileSystemFailsBeforeAnyRow)
{
    put("rows.csv", "kind,url\nurl,a\n");
    // Changes the tmpfs that SetUp mounted to read-only. A remount ignores the source and type, so
    // both may be null.
    ASSERT_EQ(::mount(nullptr, path("out").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    const auto run = runCli({"batch", "rows.csv", "-d", "out", "-q"}, here());
    // Exit 1 here, whereas a folder without write permission gives 2 in
    // ReadOnlyFolderIsAClearError.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "kvikods-cli: mapē „out” nevar rakstīt: failu sistēma ir tikai lasāma\n");
    EXPECT_TRUE(filesIn("out", QDir::Hidden).isEmpty());
}

TEST_F(Batch, ReadOnlyFolderIsAClearError)
{
    put("rows.csv", "kind,url\nurl,a\n");
    ASSERT_TRUE(QDir(folder.path()).mkdir("out"));
    ::chmod(folder.filePath("out").toLocal8Bit().constData(), 0555);
    // Root ignores the 0555 mode, so the run has to drop to an ordinary user for the refusal to
    // appear. That user can reach "out" only because SetUp opened the temporary folder to 0755.
    const auto run = runCli({"batch", "rows.csv", "-d", "out"},
                            unprivilegedHere());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "kvikods-cli: mapē „out” nevar rakstīt: nav atļaujas\n");
    EXPECT_TRUE(filesIn("out", QDir::Hidden).isEmpty());
}

TEST_F(Batch, KilledMidwayLeavesOnlyWholeFiles)
{
    std::string csv = "kind,text\n";
    // The 200 extra letters make each code bigger and slower to draw, which widens the window for
    // the kill.
    for (int i = 0; i < 4000; ++i) csv += "text,Rinda " + std::to_string(i) + " " + std::string(200, 'x') + "\n";
    put("rows.csv", csv);
    // startCli takes no working folder, hence the absolute paths.
    const pid_t pid = test::startCli({"batch", path("rows.csv"), "-d", path("out"), "-j", "4"});
    // Kill it once some files are there and well before the end.
    for (int waited = 0; waited < 2000 && filesIn("out").size() < 50; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Fails if the batch had already exited by itself, in which case the kill tested nothing.
    ASSERT_TRUE(WIFSIGNALED(status));

    // Hidden files are left out on purpose: a killed run may leave unfinished ones, and only the
    // visible names promise whole images.
    const QStringList written = filesIn("out");
    ASSERT_GT(written.size(), 0);
    ASSERT_LT(written.size(), 4000) << "the batch ended before the kill";
    for (const QString& name : written) {
        ASSERT_TRUE(name.endsWith(".png")) << name.toStdString();
        EXPECT_TRUE(test::readQRCode(QImage(folder.filePath("out/" + name))).has_value()) << name.toStdString();
    }

    // A second run finishes the job and clears what the killed one left.
    const auto again = runCli({"batch", path("rows.csv"), "-d", path("out"), "-q", "--force"});
    // Needs --force because the killed run's finished files are still in place.
    EXPECT_EQ(again.exitCode, 0) << again.err;
    // Hidden names count here, so one uncleared leftover would make it 4001.
    EXPECT_EQ(filesIn("out", QDir::Hidden).size(), 4000);
}

TEST_F(Batch, ProgressOnTerminalOnlyAndNotWithQuiet)
{
    put("rows.csv", "kind,url\nurl,a\nurl,b\nurl,c\n");
    // All three runs write to the same folder, so the later ones need --force to succeed.
    const std::vector<std::string> args{"batch", path("rows.csv"), "-d", path("out"), "--force"};
    const auto terminal = runCli(args, onTerminal());
    EXPECT_EQ(terminal.exitCode, 0);
    // Carriage return plus the "erase to end of line" sequence is how the progress line is redrawn
    // in place.
    EXPECT_NE(terminal.err.find("\r\033[K"), std::string::npos) << terminal.err;
    EXPECT_NE(terminal.err.find(" / 3 rindas"), std::string::npos) << terminal.err;
    EXPECT_NE(terminal.err.find("ierakstīti 3 faili"), std::string::npos) << terminal.err;

    const auto pipe = runCli(args);
    EXPECT_EQ(pipe.exitCode, 0);
    EXPECT_EQ(pipe.err.find('\r'), std::string::npos) << pipe.err;
    // rfind with position 0 matches only at the very start, so the summary must be the first thing
    // printed, with no progress before it.
    EXPECT_EQ(pipe.err.rfind("kvikods-cli: mapē", 0), 0u) << pipe.err;

    std::vector<std::string> quiet = args;
    quiet.push_back("--quiet");
    const auto silent = runCli(quiet, onTerminal());
    EXPECT_EQ(silent.exitCode, 0);
    EXPECT_EQ(silent.err, "");
}

// Qt's own SVG renderer, at 8 pixels per module, as an independent rasteriser.
QImage rasterisedSvg(const QString& path)
{
    QImageReader reader(path, "svg");
    // The size comes from the drawing itself and must be scaled before read(), which does the
    // rasterising. A drawing of 41 units becomes 328 pixels wide.
    const QSize units = reader.size();
    reader.setScaledSize(units * 8);
    return reader.read();
}

TEST_F(Batch, EveryPngAndSvgReadsBack)
{
    // Semicolons, a BOM, CR LF, quotes and a line break inside a field.
    put("rows.csv", "\xEF\xBB\xBFkind;ssid;password;url;text;phone;body;first-name;last-name;lat;lon;caption;file\r\n"
                    "wifi;Kafejnīca;\"p;w \"\"x\"\"\";;;;;;;;;;\r\n"
                    "url;;;rīga.lv/ceļš;;;;;;;;jā;\r\n"
                    "text;;;;\"Divas\nrindas\";;;;;;;;teksts.svg\r\n"
                    "sms;;;;;+37120000000;100% & +;;;;;;\r\n"
                    "contact;;;;;+37120000000;;Anna;Bērziņa;;;;vcard.svg\r\n"
                    "geo;;;;;;;;;56,95;24,1;;\r\n");
    const auto run = runCli({"batch", path("rows.csv"), "-d", path("out"), "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The payloads show each kind's escaping. In the Wi-Fi password ";" and the quotes gain a
    // backslash; in the SMS body "100% & +" becomes "100%25%20%26%20%2B"; the decimal commas in
    // "56,95" and "24,1" become points. The captioned row must still decode to the bare address.
    const std::map<QString, std::string> expected{
        {"Kafejnīca_qr.png", "WIFI:T:WPA;S:Kafejnīca;P:p\\;w \\\"x\\\";;;"},
        {"url_qr.png", "https://rīga.lv/ceļš"},
        {"teksts.svg", "Divas\nrindas"},
        {"sms_qr.png", "sms:+37120000000?body=100%25%20%26%20%2B"},
        {"vcard.svg", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Bērziņa;Anna;;;\r\nFN:Anna Bērziņa\r\n"
                      "TEL;TYPE=CELL:+37120000000\r\nEND:VCARD"},
        {"geo_qr.png", "geo:56.95,24.1"},
    };
    // Equal counts, hidden files included, rule out extra files that the loop below would not
    // notice.
    EXPECT_EQ(filesIn("out", QDir::Hidden).size(), expected.size());
    for (const auto& [name, payload] : expected) {
        const QString file = folder.filePath("out/" + name);
        const QImage image = name.endsWith(".svg") ? rasterisedSvg(file) : QImage(file);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(test::readQRCode(image), payload) << name.toStdString();
    }
}

} // namespace
} // namespace kvikods
