#include "system_message.h"

#include "files/system_message.h"

#include <cerrno>

namespace kvikods::cli {

std::string systemMessage(int error)
{
    std::string text = kvikods::systemMessage(error);
    if (error == EEXIST) text += " (pārrakstīt ļauj --force)";
    return text;
}

} // namespace kvikods::cli
