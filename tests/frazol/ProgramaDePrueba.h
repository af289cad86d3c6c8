// The frazol program started for a view test: application, main frame,
// view, document and its model, with a settings folder of its own and a
// message recorder that must see no unexpected question; the drawing goes to
// a recording target whose texts the tests look up.
#pragma once

#include "frazol/FrazolApp.h"
#include "frazol/FrazolDoc.h"
#include "model/Estructura.h"
#include "entities/Nudo.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/Grabacion.h"
#include "platform/qt/RegistroRecursos.h"
#include "frazol/MainFrame.h"
#include "frazol/FrazolView.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ProgramaDePrueba : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        CarpetaTrabajo = QDir::currentPath();
        App = std::make_unique<CFrazolApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        V = dynamic_cast<CFrazolView*>(Marco->GetActiveView());
        ASSERT_NE(V, nullptr);
        Doc = dynamic_cast<CFrazolDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
        ASSERT_NE(E, nullptr);
    }
    void TearDown() override
    {
        Doc->HipotesisActiva = nullptr;
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);   // opening a model moves into its folder
    }

    Nudo* N(int id, double x, double y)
    {
        return E->ListaNudos.emplace_back(std::make_unique<Nudo>(id, x, y)).get();
    }
    const Primitiva* Texto(const std::string& texto) const
    {
        for (const Primitiva* p : Rec.DeTipo(Primitiva::Texto))
            if (p->texto == texto)
                return p;
        return nullptr;
    }

    QTemporaryDir Ajustes;
    QString CarpetaTrabajo;
    MessageRecorder Mensajes;
    std::unique_ptr<CFrazolApp> App;
    CMainFrame* Marco = nullptr;
    CFrazolView* V = nullptr;
    CFrazolDoc* Doc = nullptr;

    // The document's model as it is at each use: undo and opening a file
    // replace it, so the fixture keeps no pointer to it.
    class ModeloDelDocumento {
    public:
        explicit ModeloDelDocumento(const ProgramaDePrueba& prueba) : Prueba(prueba) {}
        Estructura* operator->() const { return *this; }
        Estructura& operator*() const { return *static_cast<Estructura*>(*this); }
        operator Estructura*() const { return Prueba.Doc ? Prueba.Doc->Estructura.get() : nullptr; }

    private:
        const ProgramaDePrueba& Prueba;
    };
    ModeloDelDocumento E{*this};
    Grabacion Rec;
};
