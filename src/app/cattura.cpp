/*
 * Drives the program's windows to grab them as PNG files. Inizia must run first, since it sets the
 * folder and creates the timer that each later step restarts. A failed check ends the process
 * inside Richiedi, so code after a check can rely on it. For a modal window the handler is
 * registered before the action that opens it, then checks, grabs and closes it.
 */
#include "app/cattura.h"

#include "mainwindow/princ.h"
#include "platform/messageboxes.h"
#include "platform/qt/connetti.h"
#include "platform/qt/prossimamodale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace figure {

using platform::qt::AllaProssimaModale;
using platform::qt::Connetti;

namespace {

QString cartella_;
QString passo_;  // the picture under way
int salvate_ = 0;
// Null until Inizia; Passo uses it unchecked.
QTimer* sorveglianza_ = nullptr;

void Passo(const QString& nome)
{
    // The name is what Richiedi prints on failure; starting the running timer again gives the new
    // step its full minute.
    passo_ = nome;
    sorveglianza_->start();
}

// Events handled until the window is on the screen and laid out.
void Mostrata(QWidget* finestra)
{
    const QDeadlineTimer limite(5000);
    // windowHandle() is null until the native window exists, hence the test before isExposed().
    while (!(finestra->windowHandle() && finestra->windowHandle()->isExposed()) && !limite.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    Richiedi(!limite.hasExpired(), QStringLiteral("finestra mai mostrata"));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void Chiudi(QWidget* finestra)
{
    if (auto* dialogo = qobject_cast<QDialog*>(finestra))
        dialogo->reject();
    else
        finestra->close();
}

// A part of the title is enough, and an empty `titolo` accepts any window.
void RichiediTitolo(const QWidget& finestra, const char* titolo)
{
    Richiedi(finestra.windowTitle().contains(QString::fromUtf8(titolo)),
             QStringLiteral("aperta \"%1\"").arg(finestra.windowTitle()));
}

// A modal window caught as it opened: its title checked, `azione` done to it, saved as
// <nome>.png (no name: not saved) and closed.
void Tratta(QWidget* finestra, const char* nome, const char* titolo, const std::function<void(QWidget*)>& azione)
{
    // Checked before `azione`, so that the action never touches a wrong window.
    RichiediTitolo(*finestra, titolo);
    if (azione)
        azione(finestra);
    if (*nome)
        Salva(finestra, nome, titolo);
    Chiudi(finestra);
}

}  // namespace

void Inizia(const QString& cartella)
{
    cartella_ = cartella;
    Richiedi(QDir().mkpath(cartella), QStringLiteral("impossibile creare ") + cartella);
    sorveglianza_ = new QTimer(qApp);
    sorveglianza_->setSingleShot(true);
    sorveglianza_->setInterval(60000);
    // The timeout is delivered by whichever event loop is running, that of a stuck modal window
    // included.
    Connetti(sorveglianza_, &QTimer::timeout, sorveglianza_,
             [] { Richiedi(false, QStringLiteral("ferma da un minuto")); });
    Passo(QStringLiteral("avvio"));
}

void Richiedi(bool condizione, const QString& motivo)
{
    if (condizione)
        return;
    std::fprintf(stderr, "figuremanuale: %s: %s\n", qPrintable(passo_), qPrintable(motivo));
    std::fflush(stderr);
    // Ends at once even from within nested modal loops, running no destructors or exit handlers;
    // hence the explicit flush above.
    std::_Exit(1);
}

void Salva(QWidget* finestra, const char* nome, const char* titolo)
{
    Passo(QString::fromLatin1(nome));
    // Must precede the title check, which dereferences the window.
    Richiedi(finestra != nullptr, QStringLiteral("nessuna finestra"));
    RichiediTitolo(*finestra, titolo);
    Mostrata(finestra);
    const QString file = cartella_ + QLatin1Char('/') + QString::fromLatin1(nome) + QStringLiteral(".png");
    Richiedi(finestra->grab().save(file), QStringLiteral("impossibile scrivere ") + file);
    ++salvate_;
}

void SalvaESChiudi(QWidget* finestra, const char* nome, const char* titolo)
{
    Salva(finestra, nome, titolo);
    Chiudi(finestra);
}

void Premi(QWidget* finestra, const char* nome)
{
    auto* pulsante = finestra->findChild<QAbstractButton*>(QString::fromLatin1(nome));
    Richiedi(pulsante != nullptr, QStringLiteral("nessun pulsante ") + QString::fromLatin1(nome));
    // If the click opens a modal window that runs its own loop, it returns only once that window
    // closes, so AllaProssima has to be called beforehand.
    pulsante->click();
}

void AllaProssima(const char* nome, const char* titolo, QWidget* aperta, const std::function<void(QWidget*)>& azione)
{
    // The handler runs after this function returns, so it holds copies; `nome` and `titolo` are
    // copied as bare pointers and their text must live until then, as string literals do.
    AllaProssimaModale([nome, titolo, azione](QWidget* finestra) { Tratta(finestra, nome, titolo, azione); }, aperta);
}

void Cattura(mainwindow::PRINC& principale, int32_t id, const char* nome, const char* titolo,
             const std::function<void(QWidget*)>& azione)
{
    Passo(QStringLiteral("comando %1").arg(id));
    bool vista = false;
    // Capturing by reference works because the handler is due before Esegui returns; if it has not
    // run by then, the check below ends the process and no stale reference is used.
    AllaProssimaModale([&](QWidget* finestra) {
        vista = true;
        Tratta(finestra, nome, titolo, azione);
    });
    principale.Esegui(id);
    Richiedi(vista, QStringLiteral("il comando non ha aperto \"%1\"").arg(QString::fromUtf8(titolo)));
}

// Can return 0 unconditionally, since a failed picture has already ended the process with status
// 1; the boxes shown are listed but do not count as failures.
int Fine(const std::vector<platform::MessageBox>& boxMostrati)
{
    for (const auto& box : boxMostrati)
        std::cerr << "figuremanuale: box mostrato: " << box << '\n';
    std::printf("figuremanuale: %d figure in %s\n", salvate_, qPrintable(cartella_));
    return 0;
}

}  // namespace figure
