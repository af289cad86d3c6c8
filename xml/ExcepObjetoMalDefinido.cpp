// The entity error and its two message forms.
#include "xml/ExcepObjetoMalDefinido.h"

#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

ExcepObjetoMalDefinido::ExcepObjetoMalDefinido(const std::string& entidad, const std::string& id,
                                               const std::string& motivo1, const std::string& motivo2,
                                               const std::string& motivo3)
    : Entidad(entidad), Id(id), Motivo1(motivo1), Motivo2(motivo2), Motivo3(motivo3)
{
}

ExcepObjetoMalDefinido::ExcepObjetoMalDefinido(const std::string& entidad, int id, const std::string& motivo1,
                                               int motivo2, const std::string& motivo3)
    : ExcepObjetoMalDefinido(entidad, Formatea("%d", id), motivo1, Formatea("%d", motivo2), motivo3)
{
}

ExcepObjetoMalDefinido::ExcepObjetoMalDefinido(const std::string& entidad, int id, const std::string& motivo1,
                                               const std::string& motivo2, const std::string& motivo3)
    : ExcepObjetoMalDefinido(entidad, Formatea("%d", id), motivo1, motivo2, motivo3)
{
}

ExcepObjetoMalDefinido::ExcepObjetoMalDefinido(const std::string& entidad, const std::string& id,
                                               const std::string& motivo1, int motivo2,
                                               const std::string& motivo3)
    : ExcepObjetoMalDefinido(entidad, id, motivo1, Formatea("%d", motivo2), motivo3)
{
}

void ExcepObjetoMalDefinido::MuestraMensaje() const
{
    AfxMessageBox(Formatea("Error en archivo\nEntidad errónea: \"%s %s\".  Se ignora.\nMotivo: %s %s %s",
                           Entidad.c_str(), Id.c_str(), Motivo1.c_str(), Motivo2.c_str(), Motivo3.c_str()),
                  MB_OK);
}

void ExcepObjetoMalDefinido::MuestraMensajeArchivo(const std::string& archivo) const
{
    AfxMessageBox(Formatea("Error en archivo %s\nEntidad errónea: \"%s %s\".  Se ignora.\nMotivo: %s %s %s",
                           archivo.c_str(), Entidad.c_str(), Id.c_str(), Motivo1.c_str(), Motivo2.c_str(),
                           Motivo3.c_str()),
                  MB_OK);
}
