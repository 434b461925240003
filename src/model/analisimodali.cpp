/*
 * Turns the numeric results of one vibration mode into a record of texts and appends it to the
 * list, so the rounding to the stored digits happens once, here.
 */
#include "model/analisimodali.h"

#include "textio/numbers.h"

CAnalisiModali::Ptr CAnalisiModali::Add(int16_t Modo, float Frequenza, double Periodo,
                                        float FattPart, float MassaTotale, float MassaModale,
                                        float PercMassaModale, float PercMassaAcc,
                                        const std::string& sKey)
{
    using textio::SingleToText;
    auto modo = std::make_shared<CAnalisiModale>();
    modo->Modo = std::to_string(Modo);
    modo->Frequenza = SingleToText(Frequenza);
    // The period arrives as a double and takes the double formatter; the single one would cut it
    // to 7 digits.
    modo->Periodo = textio::DoubleToText(Periodo);
    modo->FattPart = SingleToText(FattPart);
    modo->MassaTotale = SingleToText(MassaTotale);
    modo->MassaModale = SingleToText(MassaModale);
    modo->PercMassaModale = SingleToText(PercMassaModale);
    modo->PercMassaAcc = SingleToText(PercMassaAcc);
    return Append(std::move(modo), sKey);
}
