#include "download.hpp"

#include <sys/stat.h>

#include "files.hpp"

namespace klackerlo::downloads {

bool isOwnDownload(std::string_view uri, std::string_view origin) {
  constexpr std::string_view kBlob = "blob:";
  if (uri.substr(0, kBlob.size()) != kBlob)
    return false;
  const std::string_view rest = uri.substr(kBlob.size());
  return rest.size() > origin.size() + 1 && rest.substr(0, origin.size()) == origin &&
         rest[origin.size()] == '/';
}

namespace {

// The byte count of the UTF-8 character that starts with this byte (1 for stray bytes).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xf0)
    return 4;
  if (lead >= 0xe0)
    return 3;
  if (lead >= 0xc0)
    return 2;
  return 1;
}

constexpr std::size_t kMaxNameBytes = 200;

}  // namespace

std::string safeName(std::string_view suggested) {
  const auto slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos)
    suggested = suggested.substr(slash + 1);
  std::string name;
  for (char c : suggested) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f)
      continue;
    if (name.empty() && (c == '.' || c == ' '))
      continue;
    name += c;
  }
  while (!name.empty() && name.back() == ' ')
    name.pop_back();
  if (name.size() > kMaxNameBytes) {
    // Cut before the character that would cross the limit, never inside one.
    std::size_t end = 0;
    while (end < name.size()) {
      const std::size_t next = end + sequenceLength(static_cast<unsigned char>(name[end]));
      if (next > kMaxNameBytes)
        break;
      end = next;
    }
    name.resize(end);
  }
  return name.empty() ? std::string(kFallbackName) : name;
}

std::string startFolder(const std::optional<std::string>& documents, const std::string& home) {
  if (documents && !documents->empty() && documents->front() == '/') {
    struct stat st {};
    if (::stat(documents->c_str(), &st) == 0 && S_ISDIR(st.st_mode))
      return *documents;
  }
  return home;
}

std::string stagingPath(const std::string& staging_dir, long pid, unsigned long number) {
  return staging_dir + "/download-" + std::to_string(pid) + "-" + std::to_string(number);
}

Status saveAtomically(const std::string& path, std::string_view bytes) {
  if (bytes.size() > kMaxDownloadBytes)
    return fail("cannot save " + path + ": the file is larger than 16 MB");
  return files::replaceAtomically(path, bytes);
}

}  // namespace klackerlo::downloads
