// Builds asset blobs for tests with the embedding tool's own writer.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "blob_writer.hpp"

namespace klackerlo::testing {

using BlobFile = BlobEntry;

inline std::string buildBlob(const std::vector<BlobFile>& files) {
  auto blob = writeBlob(files);
  if (!blob)
    throw std::runtime_error(blob.error().message);
  return std::move(blob).value();
}

}  // namespace klackerlo::testing
