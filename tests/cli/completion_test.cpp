// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed bash completion is written from the field table at build
// time: run in bash, it must offer each kind's options and each choice's cases.

#include "batch/cli_kind.h"
#include "batch/form_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kvikods::batch {
namespace {

// What the completion offers for the command line `words`, the last word
// being the one under the cursor. bash-completion's helpers are stood in for,
// so the test needs bash alone.
std::set<std::string> offered(const std::vector<std::string>& words)
{
    std::string array;
    for (const std::string& word : words) array += " \"" + word + "\"";
    const std::string script =
        "_init_completion() { words=(\"${COMP_WORDS[@]}\"); cword=$COMP_CWORD; cur=${COMP_WORDS[COMP_CWORD]}; "
        "prev=${COMP_WORDS[COMP_CWORD-1]}; }; _filedir() { :; }; source " KVIKODS_CLI_COMPLETION "; "
        "COMP_WORDS=(kvikods-cli" + array + "); COMP_CWORD=" + std::to_string(words.size()) +
        "; _kvikods_cli; printf \"%s\\n\" \"${COMPREPLY[@]}\"";
    const std::string command = "bash --norc --noprofile -c '" + script + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    EXPECT_NE(pipe, nullptr);
    std::set<std::string> words_offered;
    if (!pipe) return words_offered;
    char line[256];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        std::string word(line);
        if (!word.empty() && word.back() == '\n') word.pop_back();
        if (!word.empty()) words_offered.insert(word);
    }
    return words_offered;
}

std::string option(const FormFieldEntry& field) { return "--" + std::string(field.name); }

TEST(CompletionTest, EachKindOffersExactlyItsOptionsOfTheTable)
{
    for (CliKind kind : allCliKinds()) {
        const std::set<std::string> options = offered({std::string(cliName(kind)), "--"});
        for (const FormFieldEntry& field : FORM_FIELDS) {
            // Two kinds may share a name ("--phone", "--url"): it counts if either of them is this kind's.
            const bool ours = formField(field.name, kind) != nullptr;
            EXPECT_EQ(options.count(option(field)), ours ? 1u : 0u) << cliName(kind) << " " << option(field);
        }
        for (const char* own : {"--output", "--format", "--payload", "--help"}) {
            EXPECT_EQ(options.count(own), 1u) << cliName(kind) << " " << own;
        }
    }
}

TEST(CompletionTest, TheFirstWordOffersEveryKind)
{
    const std::set<std::string> commands = offered({""});
    for (CliKind kind : allCliKinds()) EXPECT_EQ(commands.count(std::string(cliName(kind))), 1u) << cliName(kind);
}

TEST(CompletionTest, AChoiceOffersItsCasesAndATextNothing)
{
    for (const FormFieldEntry& field : FORM_FIELDS) {
        const auto kinds = allCliKinds();
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&field](CliKind k) { return usedBy(field, k); });
        ASSERT_NE(kind, kinds.end()) << field.name;
        const std::set<std::string> values = offered({std::string(cliName(*kind)), option(field), ""});
        switch (field.type) {
        case FieldType::choice: {
            const std::vector<std::string> cases = choiceValues(field);
            EXPECT_EQ(values, std::set<std::string>(cases.begin(), cases.end())) << field.name;
            break;
        }
        case FieldType::text:
        case FieldType::number: EXPECT_TRUE(values.empty()) << field.name; break;
        // A flag takes no value: the next word is an option again.
        case FieldType::flag: EXPECT_EQ(values.count("--help"), 1u) << field.name; break;
        }
    }
}

} // namespace
} // namespace kvikods::batch
