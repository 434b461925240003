// The DXF writer: an ASCII drawing with a fixed header, two line types and eight layers, an
// empty BLOCKS section and one ENTITIES section that the caller fills record by record. The
// drawing gathers in memory and replaces the file whole when it is closed, so a failure leaves
// the file as it was.
#pragma once

#include <optional>
#include <string>

namespace plans {

class clsfiledxf {
public:
    std::string Nome;  // full path of the drawing file

    // Starts a new drawing for Nome with everything up to the start of ENTITIES. An empty
    // Nome: the box "Nome del file DXF non specificato!", nothing written, false.
    bool Apri();
    // Starts from what Nome holds (nothing when it is missing) and a further ENTITIES section.
    // Throws textio::FileError (reading) when Nome exists and cannot be read.
    bool Appendi();
    // Ends ENTITIES and EOF, and puts the drawing in place of Nome; throws textio::FileError
    // naming Nome when it cannot, the file then as it was.
    void Chiudi();

    // Coordinates in the caller's unit, angles in degrees, every number written "###0.000".
    void Linea(double Xi, double Yi, double Zi, double Xf, double Yf, double Zf, const std::string& Layer);
    // Insertion point at the left end of the baseline; Testo in UTF-8, written in Windows-1252.
    void Testo(const std::string& Testo, double AltCar, double Xi, double Yi, double Zi, double AngRot,
               const std::string& Layer);
    // Centre (Xi, Xf): the second argument is the centre's Y.
    void Cerchio(double Xi, double Xf, double raggio, const std::string& Layer);
    void Arco(double Xi, double Xf, double raggio, double alfaini, double alfafin, const std::string& Layer);

private:
    // Starts the drawing with `inizio`; false after the box for an empty Nome.
    bool Inizia(std::string inizio);
    // One line ended by CR LF; a call while no drawing is open throws textio::FileError
    // naming Nome.
    void Riga(const std::string& riga);
    void Coppia(const char* codice, const std::string& valore);
    void Numero(const char* codice, double valore);

    std::optional<std::string> testo_;  // the drawing while it is open
};

}  // namespace plans
