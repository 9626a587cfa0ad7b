#include "player/asset_root.h"

#include <system_error>

namespace player {

namespace fs = std::filesystem;

fs::path FindAssetRoot(const std::optional<std::string>& given, const fs::path& self) {
  if (given) return *given;
  if (self.empty()) return "assets";
  const fs::path programFolder = self.parent_path();
  std::error_code error;
  // COGMERE_INSTALLED_ASSETS is the resources' folder relative to the program's folder in an
  // installed tree ("../share/cogmere" with the usual install folders).
  const fs::path installed = (programFolder / COGMERE_INSTALLED_ASSETS).lexically_normal();
  if (fs::is_directory(installed, error)) return installed;
  return programFolder.parent_path() / "assets";
}

fs::path ProgramPath() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self;
}

}  // namespace player
