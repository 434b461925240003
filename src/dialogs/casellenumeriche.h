// The Qt side of the numeric text boxes: the key filters applied as the user types, Enter
// moving to the next field, and the red box with the focus and its text selected that a
// confirmation leaves on the first wrong value.
#pragma once

#include "dialogs/filtritasti.h"
#include "dialogs/letturacaselle.h"

#include <Qt>

#include <optional>
#include <vector>

class QLineEdit;
class QString;
class QWidget;

namespace dialogs {

// Applies `filtro` to every key typed in `casella` (Ctrl shortcuts and keys without a
// character, such as the arrows, pass untouched), and the characters of CarattereInCasella to
// every edit, pasted text included (a comma goes in as a point), before the box's own validator.
void ApplicaFiltro(QLineEdit* casella, FiltroTasti filtro);
// The filter applied to `casella`; nullopt for a box that is not numeric.
std::optional<FiltroTasti> FiltroDi(const QLineEdit* casella);

// A numeric box with its initial text and its filter.
QLineEdit* CasellaNumerica(const QString& testo, FiltroTasti filtro, QWidget* genitore);

// The light grey of a key box as it opens, its text in `testo`.
void Ingrigisci(QLineEdit* casella, Qt::GlobalColor testo = Qt::black);

// Red or white, also over a style sheet of the box or of its window.
void ColoraCasella(QLineEdit* casella, bool rosso);
// Red, the focus and the whole text selected for a wrong box, white for a right one.
void SegnaErrata(QLineEdit* casella);
void SegnaCorretta(QLineEdit* casella);
bool Errata(const QLineEdit* casella);

// `caselle[i]` is the box numbered i in the reading: the right ones turn white, the wrong one
// red with the focus; the boxes not read keep their colour.
void MostraEsito(const std::vector<QLineEdit*>& caselle, const EsitoCaselle& esito);

}  // namespace dialogs
