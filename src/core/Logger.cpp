#include "core/Logger.h"

#include "core/CoreExceptions.h"
#include "core/LogMask.h"
#include "core/LogWriter.h"
#include "platform/io/AppPaths.h"

namespace tez {

void Logger::Init() {
    // A second start (the program's, then the game's own) keeps the open file: replacing the
    // writer would leave its log handler writing through a freed one.
    if (_logWriter) return;
    _logWriter = std::make_unique<LogWriter>(platform::AppPaths::PersistentDataPath());
    LogWriter* writer = _logWriter.get();
    _logHook = platform::EngineLog::AddLogMessageReceived(
        [writer](const std::string& message, const std::string& stack, platform::LogType type) {
            writer->ProcessLog(message, stack, type);
        });
    if (bugly) _sceneLoaded = platform::Scenes::AddLoadedListener(&Logger::OnSceneLoaded);
}

void Logger::OnSceneLoaded(const std::string&, platform::LoadSceneMode) {}

void Logger::Release() {
    _sceneLoaded.Reset();
    if (!_logWriter) return;
    _logHook.Reset();
    _logWriter->Release();
    _logWriter.reset();
}

void Logger::Emit(platform::LogType type, std::string_view message, const std::vector<FormatArg>& argv) {
    std::string text;
    if (argv.empty()) {
        text = LogMask::Mask(message);
    } else {
        try {
            text = LogMask::Mask(TextFormat::Format(message, std::span<const FormatArg>(argv)));
        } catch (const FormatException&) {
            // A bad format must not take the caller down: keep the message and its arguments.
            std::string raw(message);
            for (const auto& a : argv) raw += " " + a.ToText();
            text = LogMask::Mask(raw);
        }
    }
    platform::EngineLog::Log(type, text);
}

std::string Logger::Excerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    size_t cut = maxBytes;
    // Back to the start of a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace tez
