// kvikods_write_png [--report-ms] PAYLOAD_FILE OUT_PNG
// Encodes the file's bytes at level L, adds the 48-pixel quiet zone and writes
// the PNG: the same work as the qrencode tool it is timed against.
// --report-ms prints how long that work took inside this process, from
// reading the file to the PNG written: the whole run less the start-up and
// the loading of the shared libraries.

#include "render/png_bytes.h"
#include "render/qr_image.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int QUIET_ZONE_PIXELS = 48;

bool readFile(const char* path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const char* path, const QByteArray& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    const bool reportMs = argc == 4 && std::strcmp(argv[1], "--report-ms") == 0;
    if (argc != 3 && !reportMs) {
        std::fprintf(stderr, "usage: %s [--report-ms] PAYLOAD_FILE OUT_PNG\n", argv[0]);
        return 2;
    }
    const char* payloadPath = argv[argc - 2];
    const char* outPath = argv[argc - 1];
    std::string payload;
    if (!readFile(payloadPath, payload)) {
        std::fprintf(stderr, "cannot read %s\n", payloadPath);
        return 1;
    }
    std::optional<QImage> code = kvikods::generateQRImage(payload, kvikods::Correction::L);
    if (!code) {
        std::fprintf(stderr, "the payload does not fit in a QR code at level L\n");
        return 1;
    }
    std::optional<QByteArray> png = kvikods::pngBytes(kvikods::addQuietZone(*code, QUIET_ZONE_PIXELS));
    if (!png || !writeFile(outPath, *png)) {
        std::fprintf(stderr, "cannot write %s\n", outPath);
        return 1;
    }
    if (reportMs) {
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("%.3f\n", took.count());
    }
    return 0;
}
