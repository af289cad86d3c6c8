// The error of the XML entity readers: an ill-defined entity (a required
// attribute missing, a reference to something that does not exist, an unknown
// type word, a number given twice). The reader of the enclosing list catches
// it, shows it, drops the half-read object and goes on with the next entity.
#pragma once

#include <string>

class ExcepObjetoMalDefinido {
public:
    ExcepObjetoMalDefinido(const std::string& entidad, const std::string& id, const std::string& motivo1,
                           const std::string& motivo2, const std::string& motivo3);
    ExcepObjetoMalDefinido(const std::string& entidad, int id, const std::string& motivo1, int motivo2,
                           const std::string& motivo3);
    ExcepObjetoMalDefinido(const std::string& entidad, int id, const std::string& motivo1,
                           const std::string& motivo2, const std::string& motivo3);
    ExcepObjetoMalDefinido(const std::string& entidad, const std::string& id, const std::string& motivo1,
                           int motivo2, const std::string& motivo3);
    ExcepObjetoMalDefinido(const ExcepObjetoMalDefinido&) = default;
    ~ExcepObjetoMalDefinido() = default;

    // The report in an OK box: without and with the file's name.
    void MuestraMensaje() const;
    void MuestraMensajeArchivo(const std::string& archivo) const;

    std::string Entidad;   // tag name of the element being read
    std::string Id;        // its identifier, empty when not read yet
    std::string Motivo1;   // "Atributo" or the kind of the referenced entity
    std::string Motivo2;   // attribute name, missing number or offending text
    std::string Motivo3;   // verdict: "no definido", "no existe", ...

private:
    void Muestra(const std::string& encabezado) const;
};
