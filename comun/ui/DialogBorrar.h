// The dialogs that choose one object to delete: a load case, a node, an
// element, a support, one of the model's own profiles or materials, and,
// within a load case, a nodal force, an element load or an imposed
// displacement. A dialog never deletes: the document reads the chosen object
// (null when none) after OK, asks and deletes. Nodes, elements, supports,
// profiles and materials are offered only when nothing refers to them. The
// space program's form (espacial) lists the objects in a list box instead of
// a drop-down list, writes nodes, materials and nodal forces in its own way,
// and its three load dialogs close silently on OK without a choice.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"

#include <string>

class Estructura;
class Hipotesis;
class Nudo;
class Elemento;
class Ligadura;
class FuerzaNodal;
class Carga;
class DeforImp;
class Material;
class PerfilEstruc;

// One list of objects. OK without a choice either shows the dialog's message
// and stays open, or, with no message, closes with a null result.
class CDialogBorrarLista : public CDialog {
public:
    ::Estructura* Estructura = nullptr;   // in
    CComboBox ComboObjeto;                // the plane form's list
    CListBox ListaObjeto;                 // the space form's list
    const bool Espacial;

    // The list of the form in use.
    CListaTextos& Objetos() { return Espacial ? static_cast<CListaTextos&>(ListaObjeto) : ComboObjeto; }

    bool OnInitDialog() override;
    void OnOK() override;

protected:
    CDialogBorrarLista(int idPlantilla, int idCombo, std::string mensaje, bool espacial);
    void DoDataExchange(CDataExchange* pDX) override;
    // Adds the offered objects to Objetos().
    virtual void Rellena() = 0;
    // The entry chosen first; null: the first entry.
    virtual const void* Preseleccion() const { return nullptr; }
    virtual void PonResultado(void* objeto) = 0;

private:
    int IdCombo;
    std::string Mensaje;
};

class CDialogBorrarHipo : public CDialogBorrarLista {
public:
    explicit CDialogBorrarHipo(bool espacial = false);
    ::Hipotesis* Hipotesis = nullptr;     // in: the case to preselect; out: the chosen one

protected:
    void Rellena() override;
    const void* Preseleccion() const override { return Hipotesis; }
    void PonResultado(void* objeto) override { Hipotesis = static_cast<::Hipotesis*>(objeto); }
};

class CDialogBorrarNudo : public CDialogBorrarLista {
public:
    explicit CDialogBorrarNudo(bool espacial = false);
    ::Nudo* Nudo = nullptr;               // out

protected:
    void Rellena() override;
    std::string TextoNudo(const ::Nudo& nudo) const;
    void PonResultado(void* objeto) override { Nudo = static_cast<::Nudo*>(objeto); }
};

class CDialogBorrarElemento : public CDialogBorrarLista {
public:
    explicit CDialogBorrarElemento(bool espacial = false);
    ::Elemento* Elemento = nullptr;       // out

protected:
    void Rellena() override;
    void PonResultado(void* objeto) override { Elemento = static_cast<::Elemento*>(objeto); }
};

class CDialogBorrarLigadura : public CDialogBorrarLista {
public:
    explicit CDialogBorrarLigadura(bool espacial = false);
    ::Ligadura* Ligadura = nullptr;       // out

protected:
    void Rellena() override;
    void PonResultado(void* objeto) override { Ligadura = static_cast<::Ligadura*>(objeto); }
};

class CDialogBorrarPerfilEspecial : public CDialogBorrarLista {
public:
    explicit CDialogBorrarPerfilEspecial(bool espacial = false);
    PerfilEstruc* Perfil = nullptr;       // out

protected:
    void Rellena() override;
    void PonResultado(void* objeto) override { Perfil = static_cast<PerfilEstruc*>(objeto); }
};

class CDialogBorrarMaterial : public CDialogBorrarLista {
public:
    explicit CDialogBorrarMaterial(bool espacial = false);
    ::Material* Material = nullptr;       // out

protected:
    void Rellena() override;
    void PonResultado(void* objeto) override { Material = static_cast<::Material*>(objeto); }
};

// A load case, then one of its loads of one kind.
class CDialogBorrarEnHipotesis : public CDialog {
public:
    ::Estructura* Estructura = nullptr;   // in
    ::Hipotesis* Hipotesis = nullptr;     // in: the case to start with; out: the case of the choice
    CComboBox ComboHipotesis;             // a drop-down list in both forms
    CComboBox ComboObjeto;                // the plane form's list of loads
    CListBox ListaObjeto;                 // the space form's list of loads
    const bool Espacial;

    // The list of loads of the form in use.
    CListaTextos& Objetos() { return Espacial ? static_cast<CListaTextos&>(ListaObjeto) : ComboObjeto; }

    bool OnInitDialog() override;
    void OnChangeHipotesis();
    void OnOK() override;

protected:
    CDialogBorrarEnHipotesis(int idPlantilla, int idCombo, std::string mensaje, bool espacial);
    void DoDataExchange(CDataExchange* pDX) override;
    virtual void Rellena(const ::Hipotesis& hipotesis) = 0;
    virtual void PonResultado(void* objeto) = 0;

private:
    int IdCombo;
    std::string Mensaje;
};

class CDialogBorrarFuerzaNodal : public CDialogBorrarEnHipotesis {
public:
    explicit CDialogBorrarFuerzaNodal(bool espacial = false);
    ::FuerzaNodal* FuerzaNodal = nullptr;   // out

protected:
    void Rellena(const ::Hipotesis& hipotesis) override;
    // The force's description in the form's own way.
    std::string TextoFuerza(const ::FuerzaNodal& fuerza) const;
    void PonResultado(void* objeto) override { FuerzaNodal = static_cast<::FuerzaNodal*>(objeto); }
};

class CDialogBorrarCarga : public CDialogBorrarEnHipotesis {
public:
    explicit CDialogBorrarCarga(bool espacial = false);
    ::Carga* Carga = nullptr;               // out

protected:
    void Rellena(const ::Hipotesis& hipotesis) override;
    void PonResultado(void* objeto) override { Carga = static_cast<::Carga*>(objeto); }
};

class CDialogBorrarDefor : public CDialogBorrarEnHipotesis {
public:
    explicit CDialogBorrarDefor(bool espacial = false);
    DeforImp* Deformacion = nullptr;        // out

protected:
    void Rellena(const ::Hipotesis& hipotesis) override;
    void PonResultado(void* objeto) override { Deformacion = static_cast<DeforImp*>(objeto); }
};
