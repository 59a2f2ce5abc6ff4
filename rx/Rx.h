#pragma once
// The reactive-streams library in one include.

#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/Factories.h"
#include "rx/LazyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/ObjectPool.h"
#include "rx/ObservableStateMachineTrigger.h"
#include "rx/ReadOnlyReactiveProperty.h"
#include "rx/RoutineBridge.h"
#include "rx/SerialDisposable.h"
#include "rx/Sources.h"
#include "rx/Subject.h"
#include "rx/Triggers.h"
#include "rx/Unit.h"
