// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// kvikods_write_png [--report-ms] [--no-sync] PAYLOAD_FILE OUT_PNG
// Encodes the file's bytes at level L and writes the PNG of the bare code
// with its quiet zone: the same work as the qrencode tool it is timed
// against, on the program's own Qt-free path (no Qt is loaded).
// --report-ms prints how long that work took inside this process, from
// reading the file to the PNG written: the whole run less the start-up and
// the loading of the shared libraries. --no-sync writes the file without
// waiting for the disk (Durability::unsynced).

#include "files/atomic_write.h"
#include "code/code_png.h"
#include "code/module_matrix.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool readFile(const char* path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    bool reportMs = false;
    auto durability = kvikods::Durability::synced;
    int first = 1;
    for (; first < argc - 2; ++first) {
        if (std::strcmp(argv[first], "--report-ms") == 0) {
            reportMs = true;
        } else if (std::strcmp(argv[first], "--no-sync") == 0) {
            durability = kvikods::Durability::unsynced;
        } else {
            break;
        }
    }
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: %s [--report-ms] [--no-sync] PAYLOAD_FILE OUT_PNG\n", argv[0]);
        return 2;
    }
    const char* payloadPath = argv[argc - 2];
    const char* outPath = argv[argc - 1];
    std::string payload;
    if (!readFile(payloadPath, payload)) {
        std::fprintf(stderr, "cannot read %s\n", payloadPath);
        return 1;
    }
    const std::optional<kvikods::ModuleMatrix> matrix = kvikods::qrModuleMatrix(payload, kvikods::Correction::L);
    if (!matrix) {
        std::fprintf(stderr, "the payload does not fit in a QR code at level L\n");
        return 1;
    }
    const std::optional<std::string> png = kvikods::codePng(*matrix);
    if (!png) {
        std::fprintf(stderr, "cannot encode the PNG\n");
        return 1;
    }
    if (auto failure = kvikods::atomicWriteFile(outPath, *png, kvikods::ExistingFile::replace, durability)) {
        std::fprintf(stderr, "cannot write %s: %s\n", outPath, failure->systemMessage.c_str());
        return 1;
    }
    if (reportMs) {
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("%.3f\n", took.count());
    }
    return 0;
}
