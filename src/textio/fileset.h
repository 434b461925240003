// Files written together, all or none: a save of the project set, the result files of one
// analysis step.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace textio {

class RecordWriter;

//   FileSet set;
//   set.Add(base + ".Bar", bar);
//   set.Add(base + ".FSisSta", forze);
//   set.Commit();
class FileSet {
public:
    void Add(std::filesystem::path path, std::string bytes);
    void Add(std::filesystem::path path, const RecordWriter& records);
    // Takes the writer's bytes without a copy; the writer starts anew.
    void Add(std::filesystem::path path, RecordWriter&& records);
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
    };
    std::vector<File> files_;
    std::vector<std::filesystem::path> removals_;
};

}  // namespace textio
