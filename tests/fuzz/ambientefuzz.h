// What the fuzz targets share: the scripted platform answering every box, a program folder
// holding a copy of the shipped Files/, and a scratch folder of their own.
#pragma once

#include "platform/scriptedplatform.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

class AmbienteFuzz {
public:
    AmbienteFuzz();
    ~AmbienteFuzz();
    AmbienteFuzz(const AmbienteFuzz&) = delete;
    AmbienteFuzz& operator=(const AmbienteFuzz&) = delete;

    // An empty folder under the scratch folder (emptied when it exists).
    std::filesystem::path Cartella(const std::string& nome) const;
    // Forgets the boxes, pointers, status texts and progress recorded so far, so that a long
    // run does not grow.
    void DimenticaMessaggi();

    platform::ScriptedPlatform piattaforma;
    std::filesystem::path radice;      // scratch folder of the process
    std::filesystem::path programma;  // program folder: Files/ beside it
};

std::string Testo(const uint8_t* data, std::size_t size);
