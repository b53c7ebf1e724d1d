// The driver for compilers without libFuzzer: it feeds the fuzz target every file of a seed
// corpus, then a fixed number of inputs drawn from a seeded generator (half of them mutations of
// the seeds), so that a run is repeatable. Usage:
//     vantor_fuzz [--runs N] [--seed S] [--max-len L] [FILE|DIRECTORY ...]
// An input that makes the target fail is written to fuzz-crash-<run>.bin before the failure.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Supplied by the fuzz target linked into the same program; run hands it one input at a time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file as raw bytes in binary mode, so every byte reaches the target unchanged.
Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The input under test, kept where a crash handler can write it out.
const Bytes* g_current = nullptr;
// Number of the input under test, used in the crash file's name; seeds count up from 0 and
// generated inputs continue the count.
long g_run = -1;

void saveCurrent()
{
    // Nothing is written for a failure outside run, when no input is under test.
    if (!g_current)
        return;
    const std::string name = "fuzz-crash-" + std::to_string(g_run) + ".bin";
    if (std::FILE* f = std::fopen(name.c_str(), "wb")) {
        std::fwrite(g_current->data(), 1, g_current->size(), f);
        std::fclose(f);
        std::fprintf(stderr, "input written to %s\n", name.c_str());
    }
}

void run(const Bytes& input, long number)
{
    // Set before the call so that a handler firing inside the target finds the input and its
    // number, and cleared afterwards.
    g_current = &input;
    g_run = number;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    g_current = nullptr;
}

// Works on its own copy, so the seed stays unchanged; it makes one to eight edits, each of which
// overwrites, inserts, erases or flips one bit of a byte at a random position.
Bytes mutate(Bytes input, std::mt19937_64& random, std::size_t maxLength)
{
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < edits; ++k) {
        const std::size_t at = input.empty() ? 0 : random() % input.size();
        switch (random() % 4) {
        case 0:
            if (!input.empty())
                input[at] = static_cast<std::uint8_t>(random());
            break;
        case 1:
            // Insertion stops at maxLength, though a seed that is already longer is not shortened.
            if (input.size() < maxLength)
                input.insert(input.begin() + static_cast<long>(at), static_cast<std::uint8_t>(random()));
            break;
        case 2:
            if (!input.empty())
                input.erase(input.begin() + static_cast<long>(at));
            break;
        default:
            if (!input.empty())
                input[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char** argv)
{
    long runs = 0;
    unsigned long long seed = 1;
    std::size_t maxLength = 512;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given without its value falls through to the file checks and, unless a file of
        // that name exists, to the usage message.
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--max-len" && i + 1 < argc) {
            maxLength = std::strtoul(argv[++i], nullptr, 10);
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file())
                    corpus.push_back(readFile(entry.path()));
        } else if (std::filesystem::is_regular_file(arg)) {
            corpus.push_back(readFile(arg));
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--seed S] [--max-len L] [FILE|DIRECTORY ...]\n", argv[0]);
            return 2;
        }
    }
    // The lambda captures nothing, so it converts to the plain handler that signal needs; it saves
    // the input whose run aborted.
    std::signal(SIGABRT, [](int) { saveCurrent(); });
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer, its reports also save the input before the process dies.
    __sanitizer_set_death_callback(saveCurrent);
#endif

    long number = 0;
    for (const Bytes& input : corpus)
        run(input, number++);
    std::mt19937_64 random(seed);
    for (long k = 0; k < runs; ++k) {
        Bytes input;
        // With seeds, about half the generated inputs mutate a randomly chosen seed; without seeds
        // all of them are random bytes, e.g. a maxLength of 512 gives lengths from 0 to 512.
        if (!corpus.empty() && random() % 2 == 0) {
            input = mutate(corpus[random() % corpus.size()], random, maxLength);
        } else {
            input.resize(random() % (maxLength + 1));
            for (auto& b : input)
                b = static_cast<std::uint8_t>(random());
        }
        run(input, number++);
        if ((k + 1) % 100000 == 0)
            std::fprintf(stderr, "%ld inputs\n", k + 1);
    }
    // Reached only if no input ended the process.
    std::printf("%ld inputs (%zu seeds, %ld generated, seed %llu): no fault\n", number, corpus.size(), runs, seed);
    return 0;
}
