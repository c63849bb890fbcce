#pragma once
// Ein Ordner, als unveränderlich gekennzeichnet (chattr +i): er hat jedes Recht, und doch verweigert das
// System jede Änderung in ihm.
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

// Sets or clears a folder's immutable flag (chattr +i, chattr -i); false where the filesystem or the process
// cannot.
inline bool kennzeichne_unveraenderlich(const std::filesystem::path& ordner, bool an)
{
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    unsigned kennzeichen = 0;
    bool gesetzt = ::ioctl(fd, FS_IOC_GETFLAGS, &kennzeichen) == 0;
    kennzeichen = an ? kennzeichen | FS_IMMUTABLE_FL : kennzeichen & ~unsigned{FS_IMMUTABLE_FL};
    gesetzt = gesetzt && ::ioctl(fd, FS_IOC_SETFLAGS, &kennzeichen) == 0;
    ::close(fd);
    return gesetzt;
}

// A folder marked immutable for as long as it lives: whatever ends the case, the mark goes, or nothing could
// remove the folder.
class Unveraenderlich
{
  public:
    explicit Unveraenderlich(std::filesystem::path ordner) : ordner_(std::move(ordner))
    {
        gesetzt_ = kennzeichne_unveraenderlich(ordner_, true);
    }
    ~Unveraenderlich()
    {
        if (gesetzt_) kennzeichne_unveraenderlich(ordner_, false);
    }
    Unveraenderlich(const Unveraenderlich&) = delete;
    Unveraenderlich& operator=(const Unveraenderlich&) = delete;
    bool gesetzt() const { return gesetzt_; }

  private:
    std::filesystem::path ordner_;
    bool gesetzt_ = false;
};
