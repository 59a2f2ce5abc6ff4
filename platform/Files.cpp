#include "platform/Files.h"

#include "engine/Config.h"
#include "engine/PerWorld.h"
#include "platform/PosixFileOps.h"

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

std::unique_ptr<Files>& Current() {
  static engine::PerWorld<std::unique_ptr<Files>> files;
  return *files;
}


Status Fail(std::string_view what, const std::filesystem::path& path, const std::error_code& ec) {
  return Status::Failure(std::string(what) + " " + path.string() + ": " + ec.message());
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

Files::Files(std::unique_ptr<FileOps> ops) : ops_(ops ? std::move(ops) : std::make_unique<PosixFileOps>()) {}

Files& Files::Instance() {
  if (!Current()) Current() = std::make_unique<Files>();
  return *Current();
}

void Files::SetInstance(std::unique_ptr<Files> files) { Current() = std::move(files); }

std::filesystem::path Files::PersistentDataPath() {
  return std::filesystem::path(engine::Config::GetString(engine::Config::kDataDir, ".")).lexically_normal();
}

std::filesystem::path Files::InternalFilesPath() {
  if (auto dir = engine::Config::Find(engine::Config::kFilesDir); dir && !dir->empty()) {
    return std::filesystem::path(*dir).lexically_normal();
  }
  return (PersistentDataPath() / "internal").lexically_normal();
}

std::filesystem::path Files::TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  return tmp;
}

bool Files::Exists(const std::filesystem::path& path) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool Files::FolderExists(const std::filesystem::path& path) const {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

Result<Bytes> Files::ReadAll(const std::filesystem::path& path) {
  FileOps::Handle handle;
  if (auto ec = ops_->OpenRead(path, handle)) return Result<Bytes>::Failure(Fail("cannot open", path, ec));
  Bytes bytes;
  std::error_code error;
  for (;;) {
    std::size_t old = bytes.size();
    bytes.resize(old + 64 * 1024);
    std::size_t got = 0;
    error = ops_->Read(handle, reinterpret_cast<std::byte*>(bytes.data() + old), bytes.size() - old, got);
    bytes.resize(old + got);
    if (error || got == 0) break;
  }
  std::error_code closeError = ops_->Close(handle);
  if (error) return Result<Bytes>::Failure(Fail("cannot read", path, error));
  if (closeError) return Result<Bytes>::Failure(Fail("cannot close", path, closeError));
  return bytes;
}

Status Files::WriteHandle(FileOps::Handle handle, ByteView bytes, const std::filesystem::path& path) {
  const auto* data = reinterpret_cast<const std::byte*>(bytes.data());
  std::size_t left = bytes.size();
  while (left > 0) {
    std::size_t written = 0;
    if (auto ec = ops_->Write(handle, data, left, written)) return Fail("cannot write", path, ec);
    if (written == 0) return Fail("cannot write", path, std::make_error_code(std::errc::io_error));
    data += written;
    left -= written;
  }
  return {};
}

Status Files::WriteAll(const std::filesystem::path& path, ByteView bytes) {
  FileOps::Handle handle;
  if (auto ec = ops_->OpenWrite(path, handle)) return Fail("cannot create", path, ec);
  Status written = WriteHandle(handle, bytes, path);
  std::error_code closeError = ops_->Close(handle);
  if (!written) return written;
  if (closeError) return Fail("cannot close", path, closeError);
  return {};
}

Status Files::ReplaceAtomically(const std::filesystem::path& path, ByteView bytes) {
  const std::filesystem::path tmp = TemporaryPathFor(path);
  FileOps::Handle handle;
  if (auto ec = ops_->OpenWrite(tmp, handle)) return Fail("cannot create", tmp, ec);

  Status status = WriteHandle(handle, bytes, tmp);
  if (status) {
    if (auto ec = ops_->Sync(handle)) status = Fail("cannot flush", tmp, ec);
  }
  std::error_code closeError = ops_->Close(handle);
  if (status && closeError) status = Fail("cannot close", tmp, closeError);
  if (status) {
    if (auto ec = ops_->Rename(tmp, path)) status = Fail("cannot rename over", path, ec);
  }
  if (!status) {
    // The old file is untouched; the partial temporary file is only clutter.
    (void)ops_->Remove(tmp);
    return status;
  }

  // Without flushing the folder, a power cut can forget the rename and bring the old file back.
  const std::filesystem::path folder = FolderOf(path);
  FileOps::Handle dir;
  if (auto ec = ops_->OpenFolder(folder, dir)) return Fail("replaced, but cannot open folder", folder, ec);
  std::error_code syncError = ops_->Sync(dir);
  std::error_code dirCloseError = ops_->Close(dir);
  if (syncError) return Fail("replaced, but cannot flush folder", folder, syncError);
  if (dirCloseError) return Fail("replaced, but cannot close folder", folder, dirCloseError);
  return {};
}

Status Files::Delete(const std::filesystem::path& path) {
  std::error_code ec = ops_->Remove(path);
  if (ec && ec != std::errc::no_such_file_or_directory) return Fail("cannot delete", path, ec);
  return {};
}

Status Files::Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  Result<Bytes> bytes = ReadAll(from);
  if (!bytes) return bytes.AsStatus();
  return ReplaceAtomically(to, *bytes);
}

Status Files::CreateDirectory(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) return Fail("cannot create folder", path, ec);
  return {};
}

std::vector<std::filesystem::path> Files::List(const std::filesystem::path& folder,
                                               std::string_view extension) const {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(),
                                                        extension) == 0) {
      found.push_back(it->path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace platform
