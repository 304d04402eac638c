// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// `read`: the codes in image files, as their exact payloads or, with --json,
// as the form each one opens in.

#include "batch/cli_kind.h"
#include "command.h"
#include "exit_codes.h"
#include "batch/form_fields.h"
#include "json_text.h"
#include "messages.h"
#include "qt_module_loader.h"

#include "compose/payload_parser.h"
#include "compose/utf8_decode.h"
#include "read/grey_raster.h"
#include "read/image_bytes.h"
#include "read/read_messages.h"
#include "read/read_module_loader.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

namespace kvikods::cli {

using namespace kvikods::batch;

namespace {

// One JSON object on one line: the file, the kind and the fields under the
// names `batch` takes as its columns, the level, the version and the payload.
// A payload that is not UTF-8 would be lossy as a JSON string: its decoded
// text gives the kind and fields and is shown as "text", and its bytes come
// as "payload_base64".
std::string jsonLine(const std::string& file, const FoundCode& code)
{
    const FormState form = formFromPayload(code.text, FormState{});
    const CliKind kind{form.currentKind, form.currentKind == QRKind::telSms ? form.currentPhoneMode : PhoneMode::tel};
    std::string line = "{\"file\":" + jsonString(file) + ",\"kind\":" + jsonString(cliName(kind)) + ",\"fields\":{";
    bool first = true;
    for (const FormFieldEntry& field : FORM_FIELDS) {
        // The shared options (caption, level) are not read from a code.
        if (field.kinds.isEvery() || !usedBy(field, kind)) continue;
        const std::string value = fieldValue(form, field);
        line += (first ? "" : ",") + jsonString(field.name) + ":";
        line += field.type == FieldType::flag ? (value == "1" ? "true" : "false") : jsonString(value);
        first = false;
    }
    line += "},\"level\":" + jsonString(rawValue(code.level)) + ",\"version\":" + std::to_string(code.version);
    if (detail::isWellFormedUtf8(code.payload)) {
        line += ",\"payload\":" + jsonString(code.payload);
    } else {
        line += ",\"text\":" + jsonString(code.text) + ",\"payload_base64\":\"" + base64(code.payload) + "\"";
    }
    line += "}\n";
    return line;
}

// True means only that stdio took all the bytes; they may still sit in its buffer until run()
// flushes.
bool writeOut(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// The codes of one image, or why there are none. PNG and JPEG are decoded
// by the code reader's module, which spares the start-up of Qt; any other
// format goes to the Qt module. Each is loaded on first use. A module that
// cannot be loaded sets `installFault` instead.
std::variant<std::vector<FoundCode>, ReadFailure> codesOf(const std::string& image, std::string& installFault)
{
    // "-" is standard input; a file of that name is "./-".
    auto bytes = image == "-" ? readImageStream(STDIN_FILENO) : readImageFile(image);
    if (auto* why = std::get_if<ReadFailure>(&bytes)) return std::move(*why);
    const std::string& held = std::get<std::string>(bytes);
    if (isPngOrJpeg(held)) {
        const auto reader = codeReader();
        if (const auto* why = std::get_if<std::string>(&reader)) {
            installFault = *why;
            return ReadFailure{ReadFailure::Kind::noReader, {}};
        }
        const ReadModule& module = *std::get<const ReadModule*>(reader);
        auto grey = module.decodeRasterToGrey(held);
        if (auto* why = std::get_if<ReadFailure>(&grey)) return std::move(*why);
        auto* pixels = std::get_if<GreyImage>(&grey);
        if (pixels == nullptr) return ReadFailure{ReadFailure::Kind::notAnImage, {}};
        std::vector<FoundCode> codes = module.readCodesFromGrey(std::move(*pixels));
        if (codes.empty()) return ReadFailure{ReadFailure::Kind::noCode, {}};
        return codes;
    }
    const auto module = qtModule(QtUse::reading);
    if (const auto* why = std::get_if<std::string>(&module)) {
        installFault = *why;
        return ReadFailure{ReadFailure::Kind::noReader, {}};
    }
    std::vector<FoundCode> codes;
    ReadFailure failure{ReadFailure::Kind::noCode, {}};
    if (std::get<const QtModule*>(module)->readCodes(held, codes, failure)) return codes;
    // The Qt module reads through the same code reader.
    if (failure.kind == ReadFailure::Kind::noReader) installFault = failure.systemMessage;
    return failure;
}

class ReadCommand : public Command {
public:
    explicit ReadCommand(CLI::App& parent)
    {
        app_ = parent.add_subcommand(std::string(READ_COMMAND),
                                     "nolasa QR kodus attēlos (PNG, JPEG, BMP, GIF, WebP, SVG) un izdrukā to saturu");
        app_->add_option("attēli", images_, "attēlu faili; - ir standarta ievade")->type_name("ATTĒLS");
        app_->add_flag("--json", json_,
                       "katram kodam viena JSON rinda: veids, lauki ar batch kolonnu nosaukumiem, līmenis, versija");
    }

    CLI::App* app() const { return app_; }

    int run() override
    {
        if (images_.empty()) return reportUsage("norādi vismaz vienu attēlu (palīdzība: kvikods-cli read --help)");
        int exitCode = EXIT_ALL_GOOD;
        for (const std::string& image : images_) {
            std::string installFault;
            auto read = codesOf(image, installFault);
            // Without one of its modules the installation is broken for every
            // other image too.
            if (!installFault.empty()) {
                reportInfo(installFault);
                return EXIT_SOME_FAILED;
            }
            if (const auto* failure = std::get_if<ReadFailure>(&read)) {
                reportInfo(image + ": " + readFailureText(*failure).line());
                exitCode = EXIT_SOME_FAILED;
                continue;
            }
            const auto& codes = std::get<std::vector<FoundCode>>(read);
            for (const FoundCode& code : codes) {
                // Each payload exactly as the code holds it, then a line end.
                if (!writeOut(json_ ? jsonLine(image, code) : code.payload + "\n")) {
                    reportInfo("standarta izvadi nevar ierakstīt");
                    return EXIT_SOME_FAILED;
                }
            }
        }
        if (std::fflush(stdout) != 0) {
            reportInfo("standarta izvadi nevar ierakstīt");
            return EXIT_SOME_FAILED;
        }
        return exitCode;
    }

private:
    CLI::App* app_ = nullptr;
    std::vector<std::string> images_;
    bool json_ = false;
};

} // namespace

void addReadCommand(CLI::App& parent, std::vector<RegisteredCommand>& commands, CommandFilter filter)
{
    if (!filter.wants(READ_COMMAND)) return;
    auto command = std::make_unique<ReadCommand>(parent);
    // Taken before the move below empties `command`. The parent owns the CLI::App, while the list
    // takes over the command itself; its heap address stays the same, which keeps the bound
    // options valid.
    CLI::App* app = command->app();
    commands.push_back({app, std::move(command)});
}

} // namespace kvikods::cli
