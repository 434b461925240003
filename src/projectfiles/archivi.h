// The upkeep of the material archives: the project archive is renewed from the general one
// when a project is opened, takes the project's materials, is kept sorted by description,
// and takes the values of the project's materials when the material list closes.
#pragma once

#include "projectfiles/cartellaarchivi.h"

namespace materials {

// Each routine finds the archive folder first. The forms taking the folder found work in it,
// preparing the user's folder again first, as finding it anew would.

// Replaces the project archive of the pair in use with a copy of the general archive, made
// whole before it takes the archive's name: a copy that fails leaves the archive as it was,
// after the box "Impossibile scrivere il File " with its path. Without a readable general
// archive the project archive is deleted.
void RipristinaArchivioMateriali();
void RipristinaArchivioMateriali(const PostoArchivi& posto);

// Adds to the project archive, before its own records, every material of
// globals::MaterialiEdificio whose description it lacks; creates a missing general archive
// from it; reloads globals::ArchivioMateriali and sorts it (OrdinaAlfabeto).
void ControlloEsistenza();
void ControlloEsistenza(const PostoArchivi& posto);

// Sorts globals::ArchivioMateriali by description in character-code order, equal
// descriptions keeping their order, and rewrites the project archive in that order.
void OrdinaAlfabeto();
void OrdinaAlfabeto(const PostoArchivi& posto);

// On MatArch2008.txt alone: each record named as a project material takes that material's
// values; the project materials the archive lacks are appended unless the archive is empty.
// Then reloads globals::ArchivioMateriali.
void AggiornaArchivio();

}  // namespace materials
