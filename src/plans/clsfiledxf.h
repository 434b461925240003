// The DXF writer: an ASCII drawing with a fixed header, two line types and eight layers, an
// empty BLOCKS section and one ENTITIES section that the caller fills record by record.
#pragma once

#include <fstream>
#include <string>

namespace plans {

class clsfiledxf {
public:
    std::string Nome;  // full path of the drawing file

    // Creates or empties Nome and writes everything up to the start of ENTITIES. An empty
    // Nome: the box "Nome del file DXF non specificato!", nothing written, false.
    bool Apri();
    // Opens Nome for appending (created when missing) and starts a further ENTITIES section.
    bool Appendi();
    // Ends ENTITIES, writes EOF and closes the file.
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
    bool ApriFile(std::ios::openmode modo);
    // One line ended by CR LF; a write that fails, or any call while no file is open, throws
    // textio::FileError naming Nome.
    void Riga(const std::string& riga);
    void Coppia(const char* codice, const std::string& valore);
    void Numero(const char* codice, double valore);

    std::ofstream file_;
};

}  // namespace plans
