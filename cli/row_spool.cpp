#include "row_spool.h"

#include <cerrno>
#include <cstring>

#include "temporary_file.h"

namespace {

constexpr std::size_t kBlockBytes = 1 << 20;

}  // namespace

bool RowSpool::Open(std::FILE* file) {
  file_.reset(file != nullptr ? file : OpenNamelessTemporaryFile(&openProblem_));
  if (!file_) return false;
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);  // the block is the buffer
  block_.resize(kBlockBytes);
  return true;
}

char* RowSpool::Room(std::size_t bytes) {
  const std::size_t need = sizeof(Length) + bytes;
  if (end_ + need > block_.size()) WriteBlock();
  if (need > block_.size()) block_.resize(need);
  return block_.data() + end_ + sizeof(Length);
}

void RowSpool::Commit(std::size_t bytes) {
  const Length length = static_cast<Length>(bytes);
  std::memcpy(block_.data() + end_, &length, sizeof length);
  end_ += sizeof length + bytes;
  ++rows_;
}

void RowSpool::WriteBlock() {
  if (end_ > 0 && std::fwrite(block_.data(), 1, end_, file_.get()) != end_ && !failed_) {
    Broken(errno);
  }
  end_ = 0;
}

bool RowSpool::FinishWriting() {
  WriteBlock();
  if ((std::fflush(file_.get()) != 0 || std::fseek(file_.get(), 0, SEEK_SET) != 0) && !failed_) {
    Broken(errno);
  }
  begin_ = end_ = 0;
  return !failed_;
}

bool RowSpool::Have(std::size_t bytes) {
  if (end_ - begin_ >= bytes) return true;
  std::memmove(block_.data(), block_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  if (bytes > block_.size()) block_.resize(bytes);
  end_ += std::fread(block_.data() + end_, 1, block_.size() - end_, file_.get());
  if (std::ferror(file_.get()) && errno_ == 0) errno_ = errno;
  return end_ >= bytes;
}

bool RowSpool::Broken(int error) {
  failed_ = true;
  if (errno_ == 0) errno_ = error;
  return false;
}

bool RowSpool::Next(std::string_view* row) {
  if (rows_ == 0 || failed_) return false;
  // A file that ends before the last row made has lost rows.
  Length length;
  if (!Have(sizeof length)) return Broken();
  std::memcpy(&length, block_.data() + begin_, sizeof length);
  if (!Have(sizeof length + length)) return Broken();
  *row = std::string_view(block_.data() + begin_ + sizeof length, length);
  begin_ += sizeof length + length;
  --rows_;
  return true;
}
