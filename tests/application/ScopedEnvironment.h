#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace test
{
/** Sets or clears environment variables for the lifetime of the object and
    restores their former values afterwards. */
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment (const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator= (const ScopedEnvironment&) = delete;

    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved)
        {
            if (value.has_value())
                ::setenv (name.c_str(), value->c_str(), 1);
            else
                ::unsetenv (name.c_str());
        }
    }

    void set (const std::string& name, const std::string& value)
    {
        remember (name);
        ::setenv (name.c_str(), value.c_str(), 1);
    }

    void clear (const std::string& name)
    {
        remember (name);
        ::unsetenv (name.c_str());
    }

    /** Clears every variable that names the display language, then sets one. */
    void setLocale (const std::string& name, const std::string& value)
    {
        for (const auto* variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
            clear (variable);

        set (name, value);
    }

private:
    void remember (const std::string& name)
    {
        if (saved.count (name) != 0)
            return;

        const auto* value = std::getenv (name.c_str());
        saved[name] = value != nullptr ? std::optional<std::string> (value) : std::nullopt;
    }

    std::map<std::string, std::optional<std::string>> saved;
};
} // namespace test
