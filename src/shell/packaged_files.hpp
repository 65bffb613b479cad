#pragma once

#include <span>
#include <string_view>

namespace tarn::shell {

struct PackagedFile {
    /// "/" and the file's path in dist/.
    std::string_view key;
    /// Compressed with Brotli.
    std::string_view content;
};

/// The built user interface. The build generates the definition, with tools/pack-assets.
std::span<const PackagedFile> packaged_files();

} // namespace tarn::shell
