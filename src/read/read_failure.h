#pragma once
// Why an image file gave no code.

#include <string>

namespace kvikods {

struct ReadFailure {
    enum class Kind {
        cannotOpen, // the file could not be opened or read
        notAnImage, // not an image of a known type, or damaged
        tooLarge,   // claims more pixels than we are willing to allocate
        noCode,     // an image, but no QR code was found in it
    };
    Kind kind;
    // The system's or the image decoder's own description, for cannotOpen and
    // notAnImage; empty otherwise.
    std::string systemMessage;
};

} // namespace kvikods
