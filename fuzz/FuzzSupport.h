#pragma once
// What every harness shares: a scratch file for the parsers that read paths, the split of the
// input into parameters, and the checks that stop the run with a readable reason.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace rampello::fuzz {

// Stops the run: libFuzzer saves the input that got here.
[[noreturn]] inline void fail(const char* file, int line, const std::string& what)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what.c_str());
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::rampello::fuzz::fail(__FILE__, __LINE__, #condition);                                          \
    } while (false)

// Runs `parse`; the exception types listed may escape it (they are part of its contract), any
// other stops the run naming the type. Returns false when a listed exception came.
template <typename... Allowed, typename Parse> bool onlyDocumentedExceptions(Parse&& parse)
{
    try {
        parse();
        return true;
    } catch (const std::exception& error) {
        if ((dynamic_cast<const Allowed*>(&error) || ...))
            return false;
        fail(__FILE__, __LINE__,
             std::string("undocumented exception ") + typeid(error).name() + ": " + error.what());
    }
}

// One file per process in the temporary folder, rewritten for every input: the readers under
// test take paths, as the programs give them.
class ScratchFile
{
public:
    // `subfolder` (one level, may be empty) is created inside the process's scratch folder.
    explicit ScratchFile(const std::string& name, const std::string& subfolder = {})
    {
        m_folder = temporaryFolder() + "/rampello-fuzz-" + std::to_string(::getpid());
        ::mkdir(m_folder.c_str(), 0700);
        m_subfolder = subfolder.empty() ? std::string() : m_folder + "/" + subfolder;
        if (!m_subfolder.empty())
            ::mkdir(m_subfolder.c_str(), 0700);
        m_path = (m_subfolder.empty() ? m_folder : m_subfolder) + "/" + name;
    }
    ~ScratchFile()
    {
        ::unlink(m_path.c_str());
        if (!m_subfolder.empty())
            ::rmdir(m_subfolder.c_str());
        ::rmdir(m_folder.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& folder() const { return m_folder; } // without the final '/'
    const std::string& path() const { return m_path; }

    void write(std::string_view bytes) const
    {
        std::FILE* file = std::fopen(m_path.c_str(), "wb");
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
            std::fclose(file) != 0)
            fail(__FILE__, __LINE__, "cannot write the scratch file " + m_path);
    }

private:
    // Memory-backed when there is such a folder: a file on disk costs more than the parser.
    static std::string temporaryFolder()
    {
        if (const char* folder = std::getenv("RAMPELLO_FUZZ_TMPDIR"); folder && *folder)
            return folder;
        struct stat info
        {
        };
        if (::stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && ::access("/dev/shm", W_OK) == 0)
            return "/dev/shm";
        const char* tmp = std::getenv("TMPDIR");
        return tmp && *tmp ? tmp : "/tmp";
    }

    std::string m_folder;
    std::string m_subfolder;
    std::string m_path;
};

inline std::string_view inputText(const uint8_t* data, size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The input as command-line parameters: the pieces between NUL bytes, which no parameter can
// hold. A final NUL ends the last parameter; an empty input is no parameters.
inline std::vector<std::string> parametersOf(std::string_view text)
{
    std::vector<std::string> parameters;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\0') {
            if (i > start || i < text.size())
                parameters.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parameters;
}

} // namespace rampello::fuzz
