// Writing a whole file so that the file that was there before survives every failure.
//
// Every file the program saves goes through WriteFileSafely. The bytes go to a temporary file
// beside the target, which then replaces it with one rename, so the target is at every moment
// either the earlier file or the complete new one, even when the program is killed. The rules:
//
// - No step waits for another process: every open is non-blocking, and a target that is not a
//   regular file is refused (CannotCreate) without being written, except the character devices
//   /dev/null, /dev/zero and /dev/full, which are written directly (the only devices a person
//   names on purpose as a save target; told apart by their device numbers, whatever their name).
//   A FIFO, a socket, a terminal, a block device or a folder is refused.
// - A symbolic link is followed to the file it names (a link to a link too, up to 40 of them); a
//   dangling link creates the file it names. The link itself stays.
// - A hard link is not followed: the rename gives the target's name a new file, so the other
//   names of the earlier file keep its earlier content. Owner and mode of the earlier file carry
//   over to the new one (the owner only where the system allows it); a new file gets the mode
//   0666 less the umask.
// - The temporary name is ".lg-XXXXXX.tmp" (six random letters or digits) in the target's
//   folder, short enough for every name limit and reached through the folder's descriptor, so
//   it works for any target name and path the system takes.
// - Temporary files of that naming left in the folder by a save that was killed are removed by
//   the next save into that folder: only regular files of this user with one link that no save
//   holds. A save holds a lock on its temporary file for as long as it exists, so two saves at
//   once never take each other's file.
// - Where no temporary file can be made or renamed (a folder that takes no new file, no free
//   inodes, a target that is a mount point), the save is refused (CannotCreate, reason "the
//   folder takes no new file" or "replacing the file") and the earlier file is not touched: it is
//   never written in place, since a kill or a crash during such a write would leave it torn.
// - A text longer than the process's file size limit is refused before a byte is written, so a
//   save never raises SIGXFSZ.
// - An existing target without any write bit is refused even where the user could write it.
#pragma once

#include <string>
#include <string_view>

namespace files {

enum class WriteError {
    None,
    CannotCreate, // the file could not be made or opened, or is no file to write; nothing changed
    CannotWrite,  // the bytes could not all be written; the earlier file is as it was
};

// The reason of a save refused because no new file can be made beside the earlier one.
inline constexpr std::string_view NoNewFileReason = "the folder takes no new file";

// Why a write failed, for callers that want to say so.
struct WriteFailure {
    int errnum = 0;          // errno of the failing step, or 0 where the target was refused
    std::string_view reason; // that step in a few English words, e.g. "not a regular file"
};

// Writes bytes to the file at path (file-system bytes, UTF-8; '/' separates folders) so that the
// earlier file survives every failure, following the rules above. A path that is empty, ends
// with '/', holds a byte 0 or is PATH_MAX bytes or longer is CannotCreate. When why is given,
// it is filled on failure.
[[nodiscard]] WriteError WriteFileSafely(const std::string& path, std::string_view bytes, WriteFailure* why = nullptr);

// Whether name is of the form this program gives its temporary files.
bool IsTemporaryName(std::string_view name);

} // namespace files
