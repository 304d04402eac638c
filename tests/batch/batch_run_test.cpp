// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The batch's second pass when reading its rows throws: the exception reaches
// the caller, after the workers have stopped, rather than ending the program.

#include "batch/batch_run.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

namespace kvikods::batch {
namespace {

// Runs out of memory between rows, as a row's allocation could.
class OutOfMemoryOnSecondRow final : public BatchEvents {
public:
    void rowFailed(const RowFailure&) override {}
    void rowsDone(std::size_t) override {}
    bool cancelled() const override
    {
        if (++asked_ == 2) throw std::bad_alloc();
        return false;
    }

private:
    mutable std::atomic<int> asked_ = 0;
};

TEST(BatchRun, AnExceptionWhileReadingRowsReachesTheCaller)
{
    char pattern[] = "/tmp/kvikods-batch-run-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path folderPath(pattern);
    const std::filesystem::path csvPath = folderPath / "rows.csv";
    std::ofstream(csvPath) << "kind,url,file\nurl,a.lv,a\nurl,b.lv,b\nurl,c.lv,c\n";

    CsvSource source;
    ASSERT_FALSE(source.open(csvPath.string()).has_value());
    const BatchDefaults defaults;
    auto planned = planBatch(source, defaults);
    ASSERT_TRUE(std::holds_alternative<BatchPlan>(planned));
    auto opened = OutputFolder::open((folderPath / "codes").string(), true);
    ASSERT_TRUE(std::holds_alternative<OutputFolder>(opened));
    ASSERT_TRUE(source.rewind());

    const MakeCodeFile make = [](const FormState&, ImageFormat) { return CodeFile(std::string("png")); };
    OutOfMemoryOnSecondRow events;
    EXPECT_THROW(runRows(source, std::get<BatchPlan>(planned), defaults, std::get<OutputFolder>(opened),
                         PoolOptions{4, false}, make, events),
                 std::bad_alloc);
    // The row handed out before is written whole.
    std::ifstream first(folderPath / "codes" / "a.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "png");

    std::filesystem::remove_all(folderPath);
}

} // namespace
} // namespace kvikods::batch
