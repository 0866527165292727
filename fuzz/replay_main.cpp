// Runs a fuzz target over corpus files or folders given on the command line.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Defined by the fuzz target that is linked with this main.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

int main (int argc, char** argv)
{
    int count = 0;
    auto run = [&count] (const std::filesystem::path& file) {
        std::ifstream in (file, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration. A file that
        // cannot be opened yields an empty input and still counts.
        std::vector<uint8_t> bytes ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput (bytes.data(), bytes.size());
        ++count;
    };
    for (int i = 1; i < argc; ++i)
    {
        const std::filesystem::path path (argv[i]);
        if (std::filesystem::is_directory (path))
        {
            // Subfolders are not entered.
            for (const auto& entry : std::filesystem::directory_iterator (path))
                if (entry.is_regular_file())
                    run (entry.path());
        }
        else
        {
            run (path);
        }
    }
    std::printf ("replayed %d inputs\n", count);
    // Replaying nothing is a failure, so an empty corpus folder does not pass as a successful run.
    return count > 0 ? 0 : 1;
}
