// kvikods_write_png PAYLOAD_FILE OUT_PNG
// Encodes the file's bytes at level L, adds the 48-pixel quiet zone and writes
// the PNG: the same work as the qrencode tool it is timed against.

#include "render/png_bytes.h"
#include "render/qr_image.h"

#include <cstdio>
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PAYLOAD_FILE OUT_PNG\n", argv[0]);
        return 2;
    }
    std::string payload;
    if (!readFile(argv[1], payload)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::optional<QImage> code = kvikods::generateQRImage(payload, kvikods::Correction::L);
    if (!code) {
        std::fprintf(stderr, "the payload does not fit in a QR code at level L\n");
        return 1;
    }
    std::optional<QByteArray> png = kvikods::pngBytes(kvikods::addQuietZone(*code, QUIET_ZONE_PIXELS));
    if (!png || !writeFile(argv[2], *png)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
