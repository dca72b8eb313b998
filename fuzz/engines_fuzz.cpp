// The engine list reader on any bytes: a damaged or hostile "engines.xml" gives the engines it names
// whole, or the built-in one, and what was read is saved so that it reads back the same.

#include "engines/enginemanager.h"

#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::ScratchFile("engines.xml");
    const std::string first = fuzz::ScratchFile("first.xml");
    const std::string second = fuzz::ScratchFile("second.xml");
    fuzz::WriteFile(input, fuzz::Bytes(data, size));

    CEngineManager manager;
    manager.LoadFromFile(QString::fromStdString(input));
    manager.GetDefaultEngine();
    if (manager.GetCount() == 0) {
        return 0;  // not even the built-in engine to save
    }
    fuzz::Check(manager.SaveToFile(QString::fromStdString(first)), "the engine list is saved");
    CEngineManager reread;
    reread.LoadFromFile(QString::fromStdString(first));
    fuzz::Check(reread.GetCount() == manager.GetCount(), "a saved engine list reads back whole");
    fuzz::Check(reread.SaveToFile(QString::fromStdString(second)), "the engine list is saved again");
    fuzz::Check(fuzz::ReadFile(first) == fuzz::ReadFile(second), "a saved engine list reads back as it was");
    return 0;
}
