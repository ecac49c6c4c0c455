#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The player's desktop beyond the game's window: the clipboard and the browser.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// Opens an http or https address in the browser. Anything else is refused with a warning, since links come from
    /// texts and data files and must not be able to open files or start programs.
    bool OpenUrl(const std::string& url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

/// The real one.
class SystemDesktop final : public Desktop {
public:
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

private:
    bool Launch(const std::string& url) override;
};

/// Stands in where the engine runs without a window, and only remembers what it was asked.
class DetachedDesktop final : public Desktop {
public:
    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    bool Launch(const std::string& url) override;

    std::string _clipboard;
    std::vector<std::string> _openedUrls;
};

} // namespace engine
