// The settings file reader on any bytes: a damaged or hostile file leaves the defaults for what it does
// not hold, and what was read is saved so that it reads back the same.

#include "base/settings.h"

#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::ScratchFile("settings.xml");
    const std::string first = fuzz::ScratchFile("first.xml");
    const std::string second = fuzz::ScratchFile("second.xml");
    fuzz::WriteFile(input, fuzz::Bytes(data, size));

    CSettings settings;
    settings.LoadFile(QString::fromStdString(input));
    fuzz::Check(settings.SaveFile(QString::fromStdString(first)), "the settings are saved");
    CSettings reread;
    reread.LoadFile(QString::fromStdString(first));
    fuzz::Check(reread.SaveFile(QString::fromStdString(second)), "the settings are saved again");
    fuzz::Check(fuzz::ReadFile(first) == fuzz::ReadFile(second), "saved settings read back as they were");
    return 0;
}
