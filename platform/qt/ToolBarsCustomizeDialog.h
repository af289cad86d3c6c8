// The toolbar customise dialog of the main frame, modeless: the commands of
// the menus by menu, each dragged onto any toolbar; the toolbars, shown or
// hidden, reset, and user-defined ones made, renamed and deleted; the options
// (text labels of a toolbar, menu animations). It deletes itself when closed.
#pragma once

#include "platform/qt/Dialog.h"
#include "resources/Recursos.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CFrameWndEx;
class CMFCToolBar;
class CMFCToolBarButton;
class QCheckBox;
class QComboBox;
class QListWidget;
class QMimeData;
class QPushButton;
class QTabWidget;

// Options of the dialog (bit flags).
constexpr unsigned AFX_CUSTOMIZE_MENU_SHADOWS = 0x0001;   // no meaning here: menus draw their own shadow
constexpr unsigned AFX_CUSTOMIZE_TEXT_LABELS = 0x0002;    // the text-labels box of the toolbars page
constexpr unsigned AFX_CUSTOMIZE_MENU_ANIMATIONS = 0x0004;   // the menu-animation choice
constexpr unsigned AFX_CUSTOMIZE_NOHELP = 0x0008;         // the dialog has no help button in any case

// Asks for the name of a user-defined toolbar; OK needs a name.
class CDialogNombreBarra : public CDialog {
public:
    explicit CDialogNombreBarra(std::string nombre, QWidget* padre = nullptr);
    std::string Nombre;
    const PlantillaDialogo* Plantilla() const override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void HabilitaAceptar();
};

class CMFCToolBarsCustomizeDialog : public QDialog {
public:
    using FabricaBoton = std::function<std::unique_ptr<CMFCToolBarButton>()>;

    explicit CMFCToolBarsCustomizeDialog(CFrameWndEx* marco, unsigned opciones = 0);
    ~CMFCToolBarsCustomizeDialog() override;

    // The toolbars page offers to make, rename and delete user toolbars.
    void EnableUserDefinedToolbars(bool habilitar = true);
    // The command's entry of the command list becomes a button made by fabrica
    // (a combo box, say) wherever it is dropped.
    void ReplaceButton(int id, FabricaBoton fabrica);
    // Shows the dialog; when the frame already has one open, that one is
    // raised and this one deleted (false).
    bool Create();
    // The button a drop of the command makes.
    std::unique_ptr<CMFCToolBarButton> CreaBoton(int id) const;

    // The commands page: the categories (menu titles, then every command),
    // the commands of the chosen category (item data: the command id), and
    // what dragging the row of a command carries.
    QListWidget* ListaCategorias() const { return Categorias; }
    QListWidget* ListaComandos() const { return Comandos; }
    QMimeData* DatosArrastre(int fila) const;
    // The toolbars page: the list (checked: shown) in the frame's order and
    // its buttons.
    QListWidget* ListaBarras() const { return Barras; }
    CMFCToolBar* BarraSeleccionada() const;
    QPushButton* BotonNueva() const { return Nueva; }
    QPushButton* BotonRenombrar() const { return Renombrar; }
    QPushButton* BotonEliminar() const { return Eliminar; }
    QPushButton* BotonRestablecer() const { return Restablecer; }
    QCheckBox* CasillaEtiquetas() const { return Etiquetas; }
    // The options page (null without the option).
    QComboBox* ComboAnimaciones() const { return Animaciones; }
    QTabWidget* Paginas() const { return Pestanas; }

private:
    struct Categoria {
        std::string Nombre;
        std::vector<int> Comandos;
    };
    void LeeComandos();
    void AgregaDeMenu(const std::vector<ElementoMenu>& elementos, Categoria& categoria);
    void MuestraCategoria(int fila);
    QWidget* PaginaComandos();
    QWidget* PaginaBarras();
    QWidget* PaginaOpciones();
    void RellenaBarras(CMFCToolBar* seleccion = nullptr);
    void ActualizaBotones();
    void OnNueva();
    void OnRenombrar();
    void OnEliminar();
    void OnRestablecer();

    CFrameWndEx* Marco;
    unsigned Opciones;
    bool BarrasUsuario = false;
    std::vector<Categoria> ListaCategoriasComandos;
    std::map<int, std::string> Textos;
    std::map<int, FabricaBoton> Fabricas;
    QTabWidget* Pestanas = nullptr;
    QListWidget* Categorias = nullptr;
    QListWidget* Comandos = nullptr;
    QListWidget* Barras = nullptr;
    QPushButton* Nueva = nullptr;
    QPushButton* Renombrar = nullptr;
    QPushButton* Eliminar = nullptr;
    QPushButton* Restablecer = nullptr;
    QCheckBox* Etiquetas = nullptr;
    QComboBox* Animaciones = nullptr;
};
