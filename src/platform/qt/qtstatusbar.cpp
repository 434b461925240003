#include "platform/qt/qtstatusbar.h"

#include "platform/larghezzepannelli.h"
#include "platform/qt/qttext.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QStatusBar>
#include <QString>

#include <algorithm>
#include <cmath>

namespace platform::qt {

// The panels in a row of their own: each label where the widths of LarghezzePannelli put it in
// the room the bar gives the row, its text shortened with "…" where that room cannot hold it
// whole, the whole text then its tool tip.
class FilaPannelli : public QWidget {
public:
    FilaPannelli(const std::vector<StatusPanel>& panels, QWidget* genitore) : QWidget(genitore)
    {
        for (const StatusPanel& panel : panels) {
            auto* etichetta = new QLabel(this);
            etichetta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            etichette_.push_back(etichetta);
            testi_.push_back(ToQString(panel.text));
            proprie_.push_back(panel.width);
        }
        Disponi();
    }

    int Numero() const { return static_cast<int>(etichette_.size()); }
    QString Testo(int i) const { return testi_[static_cast<std::size_t>(i)]; }

    void Imposta(int i, const QString& testo)
    {
        testi_[static_cast<std::size_t>(i)] = testo;
        updateGeometry();
        Disponi();
    }

    QSize sizeHint() const override
    {
        int larghezza = 0;
        for (const MisurePannello& misure : Misure())
            larghezza += std::max(misure.propria, misure.testo);
        return {larghezza, Altezza()};
    }

    QSize minimumSizeHint() const override { return {Numero() * Minima(), Altezza()}; }

protected:
    void resizeEvent(QResizeEvent*) override { Disponi(); }

    void changeEvent(QEvent* evento) override
    {
        if (evento->type() == QEvent::FontChange) {
            updateGeometry();
            Disponi();
        }
        QWidget::changeEvent(evento);
    }

private:
    // The width a label needs to show `testo` whole: the text's true width up to the next whole
    // pixel, as the shortening measures it, then its frame, its margins and the indent a framed
    // label keeps before its text, on both sides.
    int Necessaria(const QString& testo) const
    {
        const QLabel& etichetta = *etichette_.front();
        const QFontMetricsF metrica(etichetta.font(), &etichetta);
        const auto larghezzaTesto = static_cast<int>(std::ceil(metrica.horizontalAdvance(testo)));
        return larghezzaTesto + 2 * (etichetta.frameWidth() + etichetta.margin()) +
               etichetta.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    }

    int Minima() const { return etichette_.empty() ? 0 : Necessaria(QStringLiteral("…")); }

    int Altezza() const
    {
        int altezza = 0;
        for (const QLabel* etichetta : etichette_)
            altezza = std::max(altezza, etichetta->sizeHint().height());
        return altezza;
    }

    std::vector<MisurePannello> Misure() const
    {
        std::vector<MisurePannello> misure;
        for (std::size_t i = 0; i < etichette_.size(); ++i)
            misure.push_back({proprie_[i], Necessaria(testi_[i])});
        return misure;
    }

    void Disponi()
    {
        if (etichette_.empty())
            return;
        const std::vector<int> larghezze = LarghezzePannelli(Misure(), width(), Minima());
        int sinistra = 0;
        for (std::size_t i = 0; i < etichette_.size(); ++i) {
            QLabel& etichetta = *etichette_[i];
            etichetta.setGeometry(sinistra, 0, larghezze[i], height());
            sinistra += larghezze[i];
            const int spazio = larghezze[i] - Necessaria(QString());
            const QString mostrato = etichetta.fontMetrics().elidedText(testi_[i], Qt::ElideRight, spazio);
            etichetta.setText(mostrato);
            etichetta.setToolTip(mostrato == testi_[i] ? QString() : testi_[i]);
        }
    }

    std::vector<QLabel*> etichette_;
    std::vector<QString> testi_;  // whole
    std::vector<int> proprie_;
};

QtStatusBar::QtStatusBar(QStatusBar& bar, const std::vector<StatusPanel>& panels)
    : fila_(new FilaPannelli(panels, &bar))
{
    bar.addPermanentWidget(fila_);
}

void QtStatusBar::SetText(int panel, const std::string& text)
{
    if (panel >= 1 && panel <= fila_->Numero())
        fila_->Imposta(panel - 1, ToQString(text));
}

std::string QtStatusBar::Text(int panel) const
{
    return panel >= 1 && panel <= fila_->Numero() ? ToStdString(fila_->Testo(panel - 1)) : std::string();
}

}  // namespace platform::qt
