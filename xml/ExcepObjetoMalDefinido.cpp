// The entity error and its two message forms.
#include "xml/ExcepObjetoMalDefinido.h"

#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

// Primary constructor: the other three delegate here, and the five texts are stored as given, with
// no checks.
ExcepObjetoMalDefinido::ExcepObjetoMalDefinido(const std::string& entidad, const std::string& id,
                                               const std::string& motivo1, const std::string& motivo2,
                                               const std::string& motivo3)
    : Entidad(entidad), Id(id), Motivo1(motivo1), Motivo2(motivo2), Motivo3(motivo3)
{
}

// Both numbers are turned into decimal text with "%d", so id 7 and motivo2 3 are stored as "7" and
// "3".
ExcepObjetoMalDefinido::ExcepObjetoMalDefinido(const std::string& entidad, int id, const std::string& motivo1,
                                               int motivo2, const std::string& motivo3)
    : ExcepObjetoMalDefinido(entidad, Formatea("%d", id), motivo1, Formatea("%d", motivo2), motivo3)
{
}

// Only the id is numeric here; the reason texts pass through unchanged.
ExcepObjetoMalDefinido::ExcepObjetoMalDefinido(const std::string& entidad, int id, const std::string& motivo1,
                                               const std::string& motivo2, const std::string& motivo3)
    : ExcepObjetoMalDefinido(entidad, Formatea("%d", id), motivo1, motivo2, motivo3)
{
}

// The mirror case: a text id and a numeric middle reason, such as a missing number.
ExcepObjetoMalDefinido::ExcepObjetoMalDefinido(const std::string& entidad, const std::string& id,
                                               const std::string& motivo1, int motivo2,
                                               const std::string& motivo3)
    : ExcepObjetoMalDefinido(entidad, id, motivo1, Formatea("%d", motivo2), motivo3)
{
}

// One message per entity; entities skipped for the same reason in one
// command share one message. Each text may come from the file: each is
// quoted cut to a readable length.
void ExcepObjetoMalDefinido::Muestra(const std::string& encabezado) const
{
    const std::string entidad = TextoCitado(Entidad), id = TextoCitado(Id), m1 = TextoCitado(Motivo1),
                      m2 = TextoCitado(Motivo2), m3 = TextoCitado(Motivo3);
    // Three texts are handed over: the full single-entity message, a heading that holds only the
    // reasons, and the quoted "entity id" line. Two errors with the same heading and reasons give
    // identical second texts and differ only in the third.
    AfxMessageBoxObjeto(Formatea("%s\nEntidad errónea: \"%s %s\".  Se ignora.\nMotivo: %s %s %s",
                                 encabezado.c_str(), entidad.c_str(), id.c_str(), m1.c_str(), m2.c_str(),
                                 m3.c_str()),
                        Formatea("%s\nMotivo: %s %s %s\nEntidades erróneas, se ignoran:", encabezado.c_str(),
                                 m1.c_str(), m2.c_str(), m3.c_str()),
                        Formatea("\"%s %s\"", entidad.c_str(), id.c_str()), MB_OK);
}

// Used when the file's name is unknown.
void ExcepObjetoMalDefinido::MuestraMensaje() const { Muestra("Error en archivo"); }

void ExcepObjetoMalDefinido::MuestraMensajeArchivo(const std::string& archivo) const
{
    // For archivo "a.xml" the heading reads "Error en archivo a.xml".
    Muestra("Error en archivo " + archivo);
}
