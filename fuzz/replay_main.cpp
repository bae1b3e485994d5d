// Runs a fuzz harness over files instead of under the fuzzer: every file named, and every file in
// every folder named, once each, in name order. A harness that finds a fault aborts, so this exits
// non-zero on the first input that shows one and names it. Folders that do not exist hold nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> inputs(const std::filesystem::path& named) {
  if (!std::filesystem::is_directory(named)) return std::filesystem::exists(named) ? std::vector{named} : std::vector<std::filesystem::path>{};
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(named))
    if (entry.is_regular_file() && entry.path().filename().string().front() != '.') files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t count = 0;
  for (int i = 1; i < argc; ++i)
    for (const std::filesystem::path& file : inputs(argv[i])) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      std::cerr << "replaying " << file.string() << '\n';
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++count;
    }
  std::cout << count << " inputs replayed\n";
  return 0;
}
