/*
 * Reads a whole regular file into memory within a size limit. The name is opened first and the
 * open descriptor then examined, so the kind and size checked belong to the very file that is
 * read. That size rejects early and sizes the buffer, but the count of bytes read decides.
 */
#include "RegularFile.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor however the read ends.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    [[nodiscard]] int get() const { return m_fd; }

private:
    int m_fd;
};

FileRead OpenFailure(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ENXIO || error == ELOOP ? FileRead::NotThere
                                                                                    : FileRead::Unreadable;
}

// Reads to the end, but never more than maxSize + 1 bytes: a file that grows while we read
// is still found too large.
FileBytes ReadOpen(int fd, qint64 expected, qint64 maxSize)
{
    QByteArray bytes;
    // The spare byte lets a file of unchanged size reach its end without growing the buffer: 10
    // bytes expected gives 11, and the read after them returns 0.
    bytes.resize(qsizetype(std::min(expected, maxSize) + 1));
    qsizetype total = 0;
    while (true) {
        if (total == bytes.size()) {
            if (total > maxSize)
                return {FileRead::TooLarge, {}};
            // Here total is at most maxSize, so the buffer must grow, and read is not asked for 0
            // bytes, which would look like the end. With maxSize 15, a total of 11 gives 16, not
            // 23.
            bytes.resize(qsizetype(std::min<qint64>(maxSize + 1, qint64(total) * 2 + 1)));
        }
        const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {FileRead::Unreadable, {}};
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxSize)
        return {FileRead::TooLarge, {}};
    bytes.truncate(total);
    return {FileRead::Read, std::move(bytes)};
}

} // namespace

FileBytes ReadRegularFile(const QString &localPath, qint64 maxSize)
{
    if (localPath.isEmpty())
        return {};
    const QByteArray name = QFile::encodeName(localPath);
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the file's kind is
    // known only afterwards.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return {OpenFailure(errno), {}};
    struct stat status{};
    if (::fstat(file.get(), &status) != 0)
        return {FileRead::Unreadable, {}};
    if (!S_ISREG(status.st_mode))
        return {FileRead::NotThere, {}};
    if (status.st_size > maxSize)
        return {FileRead::TooLarge, {}};
    return ReadOpen(file.get(), status.st_size, maxSize);
}

bool IsRegularFile(const QString &localPath)
{
    struct stat status{};
    return !localPath.isEmpty() && ::stat(QFile::encodeName(localPath).constData(), &status) == 0
           && S_ISREG(status.st_mode);
}
