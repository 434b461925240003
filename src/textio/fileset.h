// Files written together, all or none: a save of the project set, the result files of one
// analysis step.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace textio {

class RecordWriter;

//   FileSet set;
//   set.Add(base + ".Bar", bar);
//   set.Add(base + ".FSisSta", forze);
//   set.Commit();
class FileSet {
public:
    FileSet() = default;
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;
    // Temporaries written and never committed are removed.
    ~FileSet();

    void Add(std::filesystem::path path, std::string bytes);
    void Add(std::filesystem::path path, const RecordWriter& records);
    // Takes the writer's bytes without a copy; the writer starts anew.
    void Add(std::filesystem::path path, RecordWriter&& records);
    // Records made by `records` at Commit, in the order of the set, and handed to the file's
    // temporary every 64 kB: a long file is never held whole. What they read must stay as it
    // is until then.
    void Add(std::filesystem::path path, std::function<void(RecordWriter&)> records);
    // Writes the file's temporary at once, so that the caller may reuse its buffer; it takes
    // its target's name with the others at Commit. A failure removes every temporary of the
    // set and throws FileError as Commit does.
    void Write(std::filesystem::path path, std::string_view bytes);
    // The same for records made by `records` through a writer that hands them to the temporary
    // every 64 kB, so that a long file is never held whole.
    void Write(std::filesystem::path path, const std::function<void(RecordWriter&)>& records);
    // The same for files whose records are made together: one writer for each path, in order.
    void Write(std::span<const std::filesystem::path> paths,
               const std::function<void(std::span<RecordWriter>)>& records);
    // A file to delete once every file is in place; one that stays is left over, no failure.
    void RemoveOnCommit(std::filesystem::path path);

    // Writes every file to a temporary file beside it; once all are written, each takes its
    // target's name (the old file kept aside until every rename went through). When any step
    // fails, the temporaries are removed, every target holds its old content (or is absent
    // as before), and FileError names the file that failed ("Impossibile scrivere il File ").
    // A temporary that resists its removal twice stays until the next commit of its target,
    // which removes it first.
    void Commit();

private:
    struct File {
        std::filesystem::path target;
        std::string bytes;
        std::function<void(RecordWriter&)> records;  // when set, makes the bytes at Commit
    };
    // One file of the set and how far it went.
    struct Step {
        std::filesystem::path target;
        std::filesystem::path temporary;
        std::filesystem::path aside;  // the old file while the set is being placed; empty when there is none
        bool placed = false;
        bool targetExisted = false;  // when the temporary was opened
        std::filesystem::perms permissions{};  // the target's then, given to the temporary
    };
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    struct Temporary {
        std::unique_ptr<std::FILE, FileCloser> file;
        std::size_t step;  // its place in steps_
    };
    // The temporary of a file whose leftovers are gone, opened new; its step joins the set.
    // Each of these three undoes the set when it fails.
    Temporary OpenTemporary(const std::filesystem::path& target);
    void Append(Temporary& file, std::string_view bytes);
    void Close(Temporary& file);
    void WriteTemporary(const std::filesystem::path& target, std::string_view bytes);
    void WriteTemporary(const std::filesystem::path& target, const std::function<void(RecordWriter&)>& records);
    // The temporaries of `paths`, their records made by `records` and handed on as they come.
    void WriteTemporaries(std::span<const std::filesystem::path> paths,
                          const std::function<void(std::span<RecordWriter>)>& records);
    // Puts back what the set changed, newest first, removes its temporaries and throws.
    [[noreturn]] void Fail(const std::filesystem::path& target);

    std::vector<File> files_;
    std::vector<Step> steps_;  // temporaries written, in the order of their files
    std::vector<std::filesystem::path> removals_;
};

}  // namespace textio
