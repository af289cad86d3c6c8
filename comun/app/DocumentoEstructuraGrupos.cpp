// The groups of load cases, a command both programs share: the dialog edits
// working copies of every group, and OK replaces the model's groups by them.
#include "comun/app/DocumentoEstructura.h"

#include "model/Estructura.h"
#include "model/GrupoHipotesis.h"
#include "comun/ui/DialogGruposHipotesis.h"

void CDocumentoEstructura::OnCrearGruposHipotesis()
{
    CDialogCrearGrupoHipotesis dialogo(Datos.Espacial);
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK)
        return;
    AlmacenaEstado("Crear grupos de hipotesis");
    Estructura->BorraGrupos();
    for (const auto& grupo : dialogo.Grupos) {
        auto copia = std::make_unique<GrupoHipotesis>();
        copia->Copia(*grupo);
        Estructura->ListaGrupos.push_back(std::move(copia));
    }
    // Groups only enter the combinations, which are worked out on demand: the
    // results stay valid and nothing is redrawn.
    SetModifiedFlag(true);
}
