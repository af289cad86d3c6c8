// A named list of profiles: a family of the profile library or the model's
// own family "Especial". The family owns its profiles, in the order they were
// read or created.
#pragma once

#include "entities/PerfilEstruc.h"

#include <memory>
#include <string>
#include <vector>

namespace XMLUTIL { class NodeRef; }

class FamiliaPerfilEstruc {
public:
    FamiliaPerfilEstruc() = default;
    explicit FamiliaPerfilEstruc(const std::string& nombre) : Nombre(nombre) {}

    void BorraPerfiles() { ListaPerfiles.clear(); }
    // Removes and deletes perfil; nothing happens when it is not in the family.
    void BorraPerfil(PerfilEstruc* perfil);
    // Reads the "Perfil" children of a library "Familia" element; a bad profile
    // is reported and skipped, another kind of child throws ExcepObjetoMalDefinido.
    void LeePerfiles(XMLUTIL::NodeRef nodo);

    std::vector<std::unique_ptr<PerfilEstruc>> ListaPerfiles;
    std::string Nombre;
};
