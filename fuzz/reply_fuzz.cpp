// The reader of engine replies on any stream of lines: an engine of someone else's may print anything,
// and every line is handed over cut to what one read of the channel holds.

#include "engines/enginereply.h"

#include "fuzzsupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view stream(reinterpret_cast<const char*>(data), size);
    CEngineReply reply;
    std::size_t start = 0;
    while (start < stream.size()) {
        std::size_t end = stream.find('\n', start);
        if (end == std::string_view::npos) {
            end = stream.size();
        }
        std::string line(stream.substr(start, end - start));
        if (line.size() > CEngineReply::MAX_LINE_CHARS) {
            line.resize(CEngineReply::MAX_LINE_CHARS);
        }
        const int kind = reply.Parse(line.c_str());
        fuzz::Check(kind >= CEngineReply::REPLY_UCCIOK && kind <= CEngineReply::REPLY_OTHER, "a reply has a kind");
        reply.GetInfo();
        reply.GetBestMove();
        start = end + 1;
    }
    return 0;
}
